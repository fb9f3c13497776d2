#pragma once
// Builds the task object of a task state from its definition. The definitions are fixed at creation;
// the three services are kept for task kinds and unused here.
//
// - CreateTask(state, container): the definition of state.Id(), else NoTaskException with the id.
// - CreateTask(definition, state, container): BuildTask, then OnTaskCreated with the result (also
//   when it is none), then the result.
// - BuildTask: the task kind for the definition; this factory has none and answers none. Task kinds
//   come from a factory that overrides it.
#include <cstdint>
#include <map>
#include <memory>

#include "Game/NewScripts/CoreLogic/Tasks/GameTask.h"
#include "Game/NewScripts/CoreLogic/Tasks/Interfaces/ITaskContainer.h"
#include "engine/events/Event.h"

namespace Architecture::EventManager {
class EventManager;
}
namespace Architecture::Core::Controller {
class ControllersManager;
}
namespace Game::NewScripts::CoreLogic::Statistics {
class StatisticsManager;
}

namespace Game::NewScripts::CoreLogic::Tasks {

class TaskFactory {
public:
    using DataMap = std::map<std::int64_t, std::shared_ptr<Data::TaskData>>;

    TaskFactory(DataMap dataContainer, Architecture::EventManager::EventManager* eventManager,
                std::weak_ptr<Statistics::StatisticsManager> statisticManager,
                std::weak_ptr<Architecture::Core::Controller::ControllersManager> controllersManager);
    virtual ~TaskFactory() = default;

    std::shared_ptr<GameTask> CreateTask(const std::shared_ptr<State::TaskState>& state,
                                         Interfaces::ITaskContainer* container);
    std::shared_ptr<GameTask> CreateTask(const std::shared_ptr<Data::TaskData>& definition,
                                         const std::shared_ptr<State::TaskState>& state,
                                         Interfaces::ITaskContainer* container);

    Engine::Event<const std::shared_ptr<GameTask>&> OnTaskCreated;

protected:
    virtual std::shared_ptr<GameTask> BuildTask(const std::shared_ptr<Data::TaskData>& definition,
                                                const std::shared_ptr<State::TaskState>& state,
                                                Interfaces::ITaskContainer* container);

    DataMap _dataContainer;
    // The bus of the root whose registry holds the task manager (the factory goes with that manager).
    Architecture::EventManager::EventManager* _eventManager = nullptr;
    std::weak_ptr<Statistics::StatisticsManager> _statisticManager;
    std::weak_ptr<Architecture::Core::Controller::ControllersManager> _controllersManager;
};

}  // namespace Game::NewScripts::CoreLogic::Tasks
