#pragma once
// The progress of one goal: the task definition's id (fixed at creation), its status and count.
// JSON members "Id", "Status", "Count"; read back through the constructor taking the id.
#include <cstdint>

#include "Game/NewScripts/CoreLogic/Tasks/State/ITaskState.h"

namespace Game::NewScripts::CoreLogic::Tasks::State {

class TaskState : public ITaskState {
public:
    TaskState() = default;
    explicit TaskState(std::int64_t id) : _id(id) {}

    std::int64_t Id() const override { return _id; }
    TaskStatus Status() const override { return _status; }
    std::int32_t Count() const override { return _count; }
    void SetStatus(TaskStatus status) { _status = status; }
    void SetCount(std::int32_t count) { _count = count; }

private:
    std::int64_t _id = 0;
    TaskStatus _status = static_cast<TaskStatus>(0);
    std::int32_t _count = 0;
};

ENGINE_TYPE(TaskState, "_Game.NewScripts.CoreLogic.Tasks.State.TaskState")
    .Implements<ITaskState>()
    .Attribute(Engine::JsonConstructor<TaskState, std::int64_t>({"id"}, [](std::int64_t id) { return TaskState(id); }))
    .ReadOnlyProperty("Id", &TaskState::Id)
    .Property("Status", &TaskState::Status, &TaskState::SetStatus)
    .Property("Count", &TaskState::Count, &TaskState::SetCount);

}  // namespace Game::NewScripts::CoreLogic::Tasks::State
