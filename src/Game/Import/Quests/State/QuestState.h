#pragma once
// The saved state of one imported quest: its task's progress ("Task"), id ("Id", fixed at creation),
// status ("Status") and shown flag ("Showed").
//
// Read back through the constructor (id, status, taskState, taskStates): a stored state may carry its
// task as "Task" or as a map of task states under "taskStates" (then the first, by task id, is the
// task); "Task", when present, is applied after creation and wins.
#include <cstdint>
#include <map>
#include <memory>

#include "Game/Import/Quests/Data/QuestData.h"
#include "Game/NewScripts/CoreLogic/Tasks/State/TaskState.h"

namespace Game::Import::Quests::State {

namespace TaskStates = Game::NewScripts::CoreLogic::Tasks::State;

enum class QuestStatus : std::int32_t { Disabled = 0, InProgress = 1, Collected = 2, Completed = 3 };

class IQuestState {
public:
    virtual ~IQuestState() = default;
    virtual std::int64_t Id() const = 0;
    virtual QuestStatus Status() const = 0;
    virtual void SetStatus(QuestStatus status) = 0;
    virtual std::shared_ptr<const TaskStates::ITaskState> TaskState() const = 0;
    virtual bool IsShowed() const = 0;
};

class QuestState : public IQuestState {
public:
    QuestState() = default;
    // Disabled, a new task state for the definition's task, not shown; none leaves every member zero.
    explicit QuestState(const std::shared_ptr<const Data::QuestData>& data);
    QuestState(std::int64_t id, QuestStatus status, std::shared_ptr<TaskStates::TaskState> taskState,
               const std::map<std::int64_t, std::shared_ptr<TaskStates::TaskState>>& taskStates);

    std::int64_t Id() const override { return _id; }
    QuestStatus Status() const override { return _status; }
    void SetStatus(QuestStatus status) override { _status = status; }
    std::shared_ptr<const TaskStates::ITaskState> TaskState() const override { return Task; }
    bool IsShowed() const override { return _isShowed; }
    void SetShowed(bool showed) { _isShowed = showed; }

    std::shared_ptr<TaskStates::TaskState> Task;

private:
    std::int64_t _id = 0;
    QuestStatus _status = QuestStatus::Disabled;
    bool _isShowed = false;
};

ENGINE_ENUM(QuestStatus, "Game.Import.Quests.State.QuestStatus", Disabled, InProgress, Collected, Completed);
ENGINE_INTERFACE(IQuestState, "Game.Import.Quests.State.IQuestState")
    .Attribute(Engine::JsonConcreteTypeAttribute{"Game.Import.Quests.State.QuestState"});
ENGINE_TYPE(QuestState, "Game.Import.Quests.State.QuestState")
    .Implements<IQuestState>()
    .Attribute(Engine::JsonConstructor<QuestState, std::int64_t, QuestStatus, std::shared_ptr<TaskStates::TaskState>,
                                       std::map<std::int64_t, std::shared_ptr<TaskStates::TaskState>>>(
        {"id", "status", "taskState", "taskStates"},
        [](std::int64_t id, QuestStatus status, std::shared_ptr<TaskStates::TaskState> task,
           const std::map<std::int64_t, std::shared_ptr<TaskStates::TaskState>>& tasks) {
            return QuestState(id, status, std::move(task), tasks);
        }))
    .Field("Task", &QuestState::Task)
    .ReadOnlyProperty("Id", &QuestState::Id)
    .Property("Status", &QuestState::Status, &QuestState::SetStatus)
    .Property("Showed", &QuestState::IsShowed, &QuestState::SetShowed);

}  // namespace Game::Import::Quests::State
