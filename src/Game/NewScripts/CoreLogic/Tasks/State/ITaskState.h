#pragma once
// Read-only view of a task's progress. Read back from JSON as a TaskState.
#include <cstdint>

#include "engine/serialization/JsonCreation.h"
#include "engine/types/TypeRegistry.h"

namespace Game::NewScripts::CoreLogic::Tasks::State {

// 0 (unnamed) is a task not started.
enum class TaskStatus : std::int32_t { InProgress = 1, Completed = 2 };

class ITaskState {
public:
    virtual ~ITaskState() = default;
    virtual std::int64_t Id() const = 0;
    virtual TaskStatus Status() const = 0;
    virtual std::int32_t Count() const = 0;
};

ENGINE_ENUM(TaskStatus, "_Game.NewScripts.CoreLogic.Tasks.State.TaskStatus", InProgress, Completed);
ENGINE_INTERFACE(ITaskState, "_Game.NewScripts.CoreLogic.Tasks.State.ITaskState")
    .Attribute(Engine::JsonConcreteTypeAttribute{"_Game.NewScripts.CoreLogic.Tasks.State.TaskState"});

}  // namespace Game::NewScripts::CoreLogic::Tasks::State
