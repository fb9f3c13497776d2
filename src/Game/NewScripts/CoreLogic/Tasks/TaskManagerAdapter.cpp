/*
 * Forwards task lookups to the TaskManager found through the global root. Both forwards go through
 * Required, which calls Target and turns a missing manager into an exception, so they need no null
 * test of their own.
 */
#include "Game/NewScripts/CoreLogic/Tasks/TaskManagerAdapter.h"

#include <stdexcept>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Model/ModelManager.h"

namespace Game::NewScripts::CoreLogic::Tasks {

namespace {
TaskManager& Required(const TaskManagerAdapter& adapter) {
    TaskManager* target = adapter.Target();
    if (!target) throw std::logic_error("[TaskManagerAdapter] No TaskManager is registered");
    return *target;
}
}  // namespace

TaskManager* TaskManagerAdapter::Target() const {
    // A missing root, a missing registry and an unregistered model all end as null here, not as an
    // exception.
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* models = root ? root->ModelManager() : nullptr;
    return models ? models->GetModel<TaskManager>() : nullptr;
}

std::shared_ptr<Data::TaskData> TaskManagerAdapter::GetTaskDataById(std::int64_t id) const {
    return Required(*this).GetDataById(id);
}

std::shared_ptr<GameTask> TaskManagerAdapter::GetOrCreateTask(std::int64_t taskId) const {
    return Required(*this).GetOrCreateTask(taskId);
}

}  // namespace Game::NewScripts::CoreLogic::Tasks
