#pragma once
// Scene access to the task manager: a controller over the empty model. Target() is the registered
// TaskManager (looked up at each use) or none; the forwards throw std::logic_error when none is
// registered. Nothing in the game places it.
#include <cstdint>
#include <memory>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/NewScripts/CoreLogic/Tasks/TaskManager.h"

namespace Game::NewScripts::CoreLogic::Tasks {

class TaskManagerAdapter : public Architecture::Core::Controller::ControllerMono<> {
public:
    TaskManager* Target() const;
    std::shared_ptr<Tasks::Data::TaskData> GetTaskDataById(std::int64_t id) const;
    std::shared_ptr<GameTask> GetOrCreateTask(std::int64_t taskId) const;
};

}  // namespace Game::NewScripts::CoreLogic::Tasks

ENGINE_TYPE_AS(TasksTaskManagerAdapter, Game::NewScripts::CoreLogic::Tasks::TaskManagerAdapter,
               "_Game.NewScripts.CoreLogic.Tasks.TaskManagerAdapter")
    .Implements<Architecture::Core::Controller::IController>();
