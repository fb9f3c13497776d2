/*
 * Sets up a quest state either from a definition or from stored values.
 */
#include "Game/Import/Quests/State/QuestState.h"

namespace Game::Import::Quests::State {

QuestState::QuestState(const std::shared_ptr<const Data::QuestData>& data) {
    if (!data) return;
    _id = data->Id();
    Task = std::make_shared<TaskStates::TaskState>(data->TaskId);
}

QuestState::QuestState(std::int64_t id, QuestStatus status, std::shared_ptr<TaskStates::TaskState> taskState,
                       const std::map<std::int64_t, std::shared_ptr<TaskStates::TaskState>>& taskStates)
    : Task(std::move(taskState)), _id(id), _status(status) {
    // The map is ordered by key: with tasks 7 and 3 stored, 3 is taken. A given taskState makes
    // the map ignored.
    if (!Task && !taskStates.empty()) Task = taskStates.begin()->second;
}

}  // namespace Game::Import::Quests::State
