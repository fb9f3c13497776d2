#pragma once
// The task manager's saved record, stored as JSON under "_Game.NewScripts.CoreLogic.Tasks.TaskStateData":
// task states declared by their contract (read back as TaskState). Nothing in the layer adds to it.
#include <memory>
#include <vector>

#include "Game/NewScripts/CoreLogic/Tasks/State/TaskState.h"

namespace Game::NewScripts::CoreLogic::Tasks {

struct TaskStateData {
    std::vector<std::shared_ptr<State::ITaskState>> State;
};

}  // namespace Game::NewScripts::CoreLogic::Tasks

ENGINE_TYPE_AS(TasksTaskStateData, Game::NewScripts::CoreLogic::Tasks::TaskStateData,
               "_Game.NewScripts.CoreLogic.Tasks.TaskStateData")
    .Field("State", &Game::NewScripts::CoreLogic::Tasks::TaskStateData::State);
