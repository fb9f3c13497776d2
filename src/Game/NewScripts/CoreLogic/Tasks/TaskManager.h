#pragma once
// The task layer's plain model: holds the task definitions and hands out task objects built by its
// factory. Persists TaskStateData; takes TaskData rows through the balance contract. Nothing in the
// game creates it: a caller gives it its definitions (InjectBalance) and registers it with the model
// registry, which injects it, hands it its stored record and initializes it.
//
// - InjectBalance(rows): the definitions by id; two rows with one id throw std::invalid_argument and
//   the previous definitions stay.
// - Inject(core): the registered quest manager and statistics model (none when not registered), the
//   root's bus and controller registry. A stored record that does not read is set aside first.
// - Initialize(): Factory over the definitions held now (CreateFactory; a subclass brings task
//   kinds); every task it creates joins the handed-out list.
// - GetOrCreateTask(id): the handed-out task with that id, else one created from the saved state of
//   that id or a new state (not added to the record); NoTaskException for an id without definition.
//   Before Initialize there is no factory: std::logic_error.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Architecture/Core/Model/Model.h"
#include "Architecture/Providers/Balance/IBalanceHandler.h"
#include "Architecture/Providers/State/IDataHandler.h"
#include "Game/NewScripts/CoreLogic/Tasks/TaskFactory.h"
#include "Game/NewScripts/CoreLogic/Tasks/TaskStateData.h"

namespace Game::Import::Quests {
class QuestManager;
}

namespace Game::NewScripts::CoreLogic::Tasks {

class TaskManager : public Architecture::Core::Model::Model,
                    public Architecture::State::Providers::IDataHandler<TaskStateData>,
                    public Architecture::Providers::Balance::IBalanceHandler<Data::TaskData> {
public:
    void InjectBalance(const std::vector<std::shared_ptr<Data::TaskData>>& rows) override;
    void Inject(Architecture::Core::AbstractArchitectureManager& core) override;
    void Initialize() override;

    std::shared_ptr<TaskStateData> Data(Architecture::State::Providers::DataTag<TaskStateData> = {}) const override {
        return _state;
    }
    // A none record is refused (the current one stays).
    void InjectData(std::shared_ptr<TaskStateData> data) override;
    void StateUpdated() override {}

    std::shared_ptr<Tasks::Data::TaskData> GetDataById(std::int64_t id) const;
    std::shared_ptr<GameTask> GetOrCreateTask(std::int64_t taskId);

    // None before Initialize.
    std::shared_ptr<TaskFactory> Factory;

    std::shared_ptr<Import::Quests::QuestManager> QuestManager() const { return _questManager.lock(); }
    std::shared_ptr<Statistics::StatisticsManager> StatisticsManager() const { return _statisticsManager.lock(); }
    Architecture::EventManager::EventManager* EventManager() const { return _eventManager; }
    std::shared_ptr<Architecture::Core::Controller::ControllersManager> ControllersManager() const {
        return _controllersManager.lock();
    }
    const std::vector<std::shared_ptr<GameTask>>& Tasks() const { return _tasks; }

protected:
    // The factory Initialize makes; a subclass answers one that builds its task kinds.
    virtual std::shared_ptr<TaskFactory> CreateFactory(
        TaskFactory::DataMap data, Architecture::EventManager::EventManager* eventManager,
        std::weak_ptr<Statistics::StatisticsManager> statistics,
        std::weak_ptr<Architecture::Core::Controller::ControllersManager> controllers);

private:
    TaskFactory::DataMap _tasksData;
    std::vector<std::shared_ptr<GameTask>> _tasks;
    std::weak_ptr<Statistics::StatisticsManager> _statisticsManager;
    std::weak_ptr<Import::Quests::QuestManager> _questManager;
    // The bus of the root whose registry holds this model (the model goes with that registry).
    Architecture::EventManager::EventManager* _eventManager = nullptr;
    std::weak_ptr<Architecture::Core::Controller::ControllersManager> _controllersManager;
    std::shared_ptr<TaskStateData> _state = std::make_shared<TaskStateData>();
};

}  // namespace Game::NewScripts::CoreLogic::Tasks

ENGINE_TYPE_AS(TasksTaskManager, Game::NewScripts::CoreLogic::Tasks::TaskManager,
               "_Game.NewScripts.CoreLogic.Tasks.TaskManager")
    .Base<Architecture::Core::Model::Model>();
