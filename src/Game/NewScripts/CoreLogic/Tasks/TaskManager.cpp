/*
 * Holds the task definitions, one saved record and the list of handed-out tasks, and brings them
 * together in GetOrCreateTask. InjectBalance has to come before Initialize, because the factory
 * receives its own copy of the definition map there; rows injected later reach GetDataById but not
 * that factory. Inject comes before Initialize too, since it sets the services passed on. A
 * created task enters the list through the factory's event, not through GetOrCreateTask itself.
 */
#include "Game/NewScripts/CoreLogic/Tasks/TaskManager.h"

#include <stdexcept>
#include <string>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Game/Import/Quests/QuestManager.h"
#include "Game/NewScripts/CoreLogic/Statistics/StatisticsManager.h"
#include "Game/NewScripts/CoreLogic/Tasks/StoredRecordCheck.h"
#include "engine/log/Debug.h"

namespace Game::NewScripts::CoreLogic::Tasks {

namespace {
// The registry answers a raw pointer; shared_from_this recovers the ownership that already exists,
// and the weak result keeps this model from prolonging the life of another. Empty when there is no
// registry or no such model.
template <class M>
std::weak_ptr<M> Registered(Architecture::Core::AbstractArchitectureManager& core) {
    auto* models = core.ModelManager();
    M* found = models ? models->template GetModel<M>() : nullptr;
    if (!found) return {};
    return std::static_pointer_cast<M>(found->shared_from_this());
}
}  // namespace

void TaskManager::InjectBalance(const std::vector<std::shared_ptr<Data::TaskData>>& rows) {
    // Filled aside and moved in only at the end: ids 1, 2, 1 throw at the third row with
    // _tasksData untouched. Null rows are skipped.
    TaskFactory::DataMap byId;
    for (const auto& row : rows) {
        if (!row) continue;
        if (!byId.emplace(row->Id(), row).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        std::to_string(row->Id()));
    }
    _tasksData = std::move(byId);
}

void TaskManager::Inject(Architecture::Core::AbstractArchitectureManager& core) {
    Model::Inject(core);
    CheckStoredRecord(core, Architecture::State::Providers::DataType::Of<TaskStateData>(), "TaskManager");
    _questManager = Registered<Import::Quests::QuestManager>(core);
    _statisticsManager = Registered<Statistics::StatisticsManager>(core);
    _eventManager = core.EventManager();
    _controllersManager = core.ControllersManagerPtr();
}

void TaskManager::Initialize() {
    Model::Initialize();
    Factory = CreateFactory(_tasksData, _eventManager, _statisticsManager, _controllersManager);
    if (!Factory) return;
    auto self = std::static_pointer_cast<TaskManager>(shared_from_this());
    // The manager owns the factory and the factory's event owns the handler, so capturing a shared
    // pointer here would close a cycle and keep both alive.
    std::weak_ptr<TaskManager> weak = self;
    Factory->OnTaskCreated.Add([weak](const std::shared_ptr<GameTask>& task) {
        // A factory without task kinds answers none; none is not handed out.
        if (auto manager = weak.lock(); manager && task) manager->_tasks.push_back(task);
    });
}

std::shared_ptr<TaskFactory> TaskManager::CreateFactory(
    TaskFactory::DataMap data, Architecture::EventManager::EventManager* eventManager,
    std::weak_ptr<Statistics::StatisticsManager> statistics,
    std::weak_ptr<Architecture::Core::Controller::ControllersManager> controllers) {
    return std::make_shared<TaskFactory>(std::move(data), eventManager, std::move(statistics), std::move(controllers));
}

void TaskManager::InjectData(std::shared_ptr<TaskStateData> data) {
    // _state starts as an empty record and null is turned away here, so GetOrCreateTask can read
    // _state->State without a test.
    if (!data) {
        Engine::Debug::LogWarning("[TaskManager] No record handed in: the current one stays");
        return;
    }
    _state = std::move(data);
}

std::shared_ptr<Data::TaskData> TaskManager::GetDataById(std::int64_t id) const {
    auto it = _tasksData.find(id);
    return it == _tasksData.end() ? nullptr : it->second;
}

std::shared_ptr<GameTask> TaskManager::GetOrCreateTask(std::int64_t taskId) {
    for (const auto& task : _tasks)
        if (task && task->Id() == taskId) return task;
    if (!Factory) throw std::logic_error("[TaskManager] GetOrCreateTask before Initialize: there is no task factory");
    std::shared_ptr<State::TaskState> state;
    for (const auto& saved : _state->State)
        if (saved && saved->Id() == taskId) {
            // The record holds ITaskState pointers but the factory takes a TaskState; an entry of
            // another kind fails the cast, and the search goes on to a later entry with the same
            // id.
            state = std::dynamic_pointer_cast<State::TaskState>(saved);
            if (state) break;
        }
    if (!state) state = std::make_shared<State::TaskState>(taskId);
    // When this returns, the handler from Initialize has already listed a non-null task, so the
    // next call with its id finds it in the loop above.
    return Factory->CreateTask(state, nullptr);
}

}  // namespace Game::NewScripts::CoreLogic::Tasks
