/*
 * Ties a quest's saved status to a live game task. The factory makes the task, the task's
 * completion event moves the status from InProgress to Completed, and the entity's own events pass
 * the news on. The status is written to the shared state before those events are raised, so
 * handlers read the new value.
 */
#include "Game/Import/Quests/QuestEntity.h"

#include <string>

#include "engine/log/Debug.h"

namespace Game::Import::Quests {

using Quests::State::QuestStatus;
using TaskStatus = Game::NewScripts::CoreLogic::Tasks::State::TaskStatus;

std::shared_ptr<QuestEntity> QuestEntity::Create(std::shared_ptr<const Quests::Data::QuestData> data,
                                                 std::shared_ptr<Quests::State::QuestState> state,
                                                 std::shared_ptr<TaskFactory> factory) {
    // The shared owner must exist before ActivateTasks runs: weak_from_this is empty during
    // construction, and the task handlers would then never reach the entity.
    auto entity = std::make_shared<QuestEntity>(std::move(data), std::move(state), std::move(factory));
    if (entity->_state->Status() == QuestStatus::Completed) {
        entity->_gameTask = entity->MakeTask();
        if (entity->_gameTask) entity->_gameTask->Init();
    }
    // With AlwaysCount the task of a Disabled quest already runs. If it finishes early the status
    // stays Disabled, and a later SetActive finds the finished task and completes the quest at
    // once.
    if ((entity->_data && entity->_data->AlwaysCount) || entity->_state->Status() == QuestStatus::InProgress)
        entity->ActivateTasks();
    return entity;
}

QuestEntity::QuestEntity(std::shared_ptr<const Quests::Data::QuestData> data,
                         std::shared_ptr<Quests::State::QuestState> state, std::shared_ptr<TaskFactory> factory)
    : _data(std::move(data)), _factory(std::move(factory)), _state(std::move(state)) {
    // A missing state is replaced by a fresh one, so the other methods use _state without a null
    // check.
    if (!_state) _state = std::make_shared<Quests::State::QuestState>(_data);
}

std::shared_ptr<QuestEntity::Task> QuestEntity::MakeTask() {
    std::shared_ptr<Task> task;
    if (_factory && _state->Task) task = _factory->CreateTask(_state->Task, this);
    if (!task && !_noTaskReported) {
        _noTaskReported = true;
        Engine::Debug::LogError("[QuestEntity] Quest " + std::to_string(_state->Id()) + " has no game task for task " +
                                std::to_string(_state->Task ? _state->Task->Id() : (_data ? _data->TaskId : 0)) +
                                ": the task factory built none");
    }
    return task;
}

void QuestEntity::ActivateTasks() {
    if (!_gameTask) {
        _gameTask = MakeTask();
        if (!_gameTask) return;
        // The entity owns the task and the task holds these handlers, so a shared pointer in them
        // would keep both alive in a cycle.
        std::weak_ptr<QuestEntity> weak = weak_from_this();
        _gameTask->OnCompleted.Add([weak] {
            if (auto self = weak.lock()) self->OnGameTaskComplete();
        });
        _gameTask->ProgressChanged.Add([weak] {
            if (auto self = weak.lock()) self->OnGameTaskProgressChanged();
        });
        // Init comes after both subscriptions so that progress or completion raised during it is
        // still heard.
        _gameTask->Init();
        return;
    }
    if (auto state = _gameTask->State(); state && state->Status() == TaskStatus::Completed) OnGameTaskComplete();
}

void QuestEntity::OnGameTaskComplete() {
    // A second call finds Completed and skips this block, so the quest's completion is announced
    // once.
    if (_state->Status() == QuestStatus::InProgress) {
        _state->SetStatus(QuestStatus::Completed);
        _onTasksCompleted.Raise();
        _onQuestCompleted.Raise(_state->Id());
    }
    // The manager saves on this event, which also covers a task that finishes while its quest is
    // still Disabled.
    OnTaskCompleted.Raise();
}

void QuestEntity::OnGameTaskProgressChanged() {
    if (_state->Status() == QuestStatus::InProgress) _onTaskProgressChanged.Raise();
}

bool QuestEntity::SetActive() {
    if (_state->Status() != QuestStatus::Disabled) return false;
    _state->SetStatus(QuestStatus::InProgress);
    ActivateTasks();
    return true;
}

const Game::NewScripts::CoreLogic::Tasks::Data::TaskData* QuestEntity::TaskDefinition() const {
    return _gameTask ? _gameTask->Data.get() : nullptr;
}

std::int32_t QuestEntity::SkipPrice() const {
    const auto* d = TaskDefinition();
    return d ? d->SkipPrice : 0;
}

std::int32_t QuestEntity::RequiredCount() const {
    const auto* d = TaskDefinition();
    return d ? d->Count : 0;
}

Game::NewScripts::CoreLogic::Tasks::Data::GoalColour QuestEntity::GoalColour() const {
    const auto* d = TaskDefinition();
    return d ? d->Color : Game::NewScripts::CoreLogic::Tasks::Data::GoalColour::Undefined;
}

std::string QuestEntity::GoalIcon() const {
    const auto* d = TaskDefinition();
    return d ? d->Icon : std::string();
}

// A price of 5 allows skipping while InProgress; a price of 0, which is also the answer without a
// task, does not.
bool QuestEntity::IsCanSkip() const { return _state->Status() == QuestStatus::InProgress && SkipPrice() > 0; }

void QuestEntity::Skip() {
    if (IsCanSkip()) OnGameTaskComplete();
}

void QuestEntity::Show() {
    if (_state->IsShowed()) return;
    // Set before the event, so a handler that calls Show again returns at once.
    _state->SetShowed(true);
    OnQuestShowed.Raise(_state->Id());
}

bool QuestEntity::TryGetCountableTask(Game::NewScripts::CoreLogic::Tasks::Interfaces::ICountable*& countable) const {
    // Casting a null task gives null, so a quest without a task answers false, as does a task that
    // is not countable.
    countable = dynamic_cast<Game::NewScripts::CoreLogic::Tasks::Interfaces::ICountable*>(_gameTask.get());
    return countable != nullptr;
}

}  // namespace Game::Import::Quests
