/*
 * Turns a task state into a task object in two steps: the state's id picks a definition, then the
 * definition overload calls the virtual BuildTask and raises OnTaskCreated. Both public overloads
 * end in that second step, so a listener hears of a result whichever way the creation started.
 */
#include "Game/NewScripts/CoreLogic/Tasks/TaskFactory.h"

#include <string>

#include "Game/NewScripts/CoreLogic/Tasks/NoTaskException.h"

namespace Game::NewScripts::CoreLogic::Tasks {

TaskFactory::TaskFactory(DataMap dataContainer, Architecture::EventManager::EventManager* eventManager,
                         std::weak_ptr<Statistics::StatisticsManager> statisticManager,
                         std::weak_ptr<Architecture::Core::Controller::ControllersManager> controllersManager)
    : _dataContainer(std::move(dataContainer)),
      _eventManager(eventManager),
      _statisticManager(std::move(statisticManager)),
      _controllersManager(std::move(controllersManager)) {}

std::shared_ptr<GameTask> TaskFactory::CreateTask(const std::shared_ptr<State::TaskState>& state,
                                                  Interfaces::ITaskContainer* container) {
    // A null state counts as id 0, so it gets past the lookup only when a definition is keyed 0;
    // otherwise NoTaskException is thrown with "0".
    const std::int64_t id = state ? state->Id() : 0;
    auto it = _dataContainer.find(id);
    if (it == _dataContainer.end()) throw NoTaskException(std::to_string(id));
    return CreateTask(it->second, state, container);
}

std::shared_ptr<GameTask> TaskFactory::CreateTask(const std::shared_ptr<Data::TaskData>& definition,
                                                  const std::shared_ptr<State::TaskState>& state,
                                                  Interfaces::ITaskContainer* container) {
    auto task = BuildTask(definition, state, container);
    // Listeners run before the caller has the pointer, and a null result is raised as well, so a
    // listener has to test it.
    OnTaskCreated.Raise(task);
    return task;
}

std::shared_ptr<GameTask> TaskFactory::BuildTask(const std::shared_ptr<Data::TaskData>&,
                                                 const std::shared_ptr<State::TaskState>&,
                                                 Interfaces::ITaskContainer*) {
    return nullptr;
}

}  // namespace Game::NewScripts::CoreLogic::Tasks
