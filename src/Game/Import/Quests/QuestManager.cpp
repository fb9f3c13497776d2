/*
 * Builds an entity for each quest definition and moves quests from Disabled through InProgress and
 * Completed to Collected. Inject supplies the task factory and the event bus, InjectBalance the
 * definitions and InjectData the saved record; Initialize builds the entities from them, so data
 * injected later reaches the entities only when it runs again. Completion comes back through
 * entity events, after which the manager saves, refreshes its lists and announces the step.
 * Collecting one quest can start others that required it.
 */
#include "Game/Import/Quests/QuestManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Portable/CoreLogic/Common/Data/AbstractTriggerEvent.h"
#include "CommonCode/Portable/CoreLogic/Common/Data/NotificationSetEvent.h"
#include "CommonCode/Portable/CoreLogic/Common/Data/SendRewardEvent.h"
#include "Game/Import/Quests/QuestCompletionChangedEvent.h"
#include "Game/Import/Quests/SameIdInQuestDataException.h"
#include "Game/NewScripts/CoreLogic/Tasks/StoredRecordCheck.h"
#include "Game/NewScripts/CoreLogic/Tasks/TaskManager.h"
#include "engine/log/Debug.h"

namespace Game::Import::Quests {

using Olm::Brennick::CoreLogic::Common::Data::AbstractTriggerEvent;
using Olm::Brennick::CoreLogic::Common::Data::NotificationSetEvent;
using Olm::Brennick::CoreLogic::Common::Data::SendRewardEvent;
using Quests::Data::QuestType;
using Quests::State::QuestState;
using Quests::State::QuestStatus;
using TaskState = Game::NewScripts::CoreLogic::Tasks::State::TaskState;

template <class M>
void QuestManager::Push(M message) {
    // Without an event manager messages are dropped silently, and the quest logic runs on
    // unchanged.
    if (_eventManager) _eventManager->PushEvent(std::move(message));
}

void QuestManager::InjectBalance(const std::vector<std::shared_ptr<Quests::Data::QuestData>>& rows) {
    std::map<std::int64_t, std::shared_ptr<Quests::Data::QuestData>> byId;
    for (const auto& row : rows) {
        if (!row) continue;
        // Ids 7, 8, 7 throw at the third row. The members are assigned only after the loop, so a
        // throw leaves the former definitions in place.
        if (!byId.emplace(row->Id(), row).second)
            throw SameIdInQuestDataException("Two quest definitions with the id " + std::to_string(row->Id()));
    }
    _config = rows;
    _managerData = std::make_shared<DefinitionSource>(std::move(byId));
}

void QuestManager::Inject(Architecture::Core::AbstractArchitectureManager& core) {
    Model::Inject(core);
    Game::NewScripts::CoreLogic::Tasks::CheckStoredRecord(
        core, Architecture::State::Providers::DataType::Of<QuestManagerState>(), "QuestManager");
    auto* models = core.ModelManager();
    auto* tasks = models ? models->GetModel<Game::NewScripts::CoreLogic::Tasks::TaskManager>() : nullptr;
    // The factory is taken once, here, so the TaskManager must have its factory by now; otherwise
    // the entities are built without tasks.
    _taskFactory = tasks ? tasks->Factory : nullptr;
    if (!_taskFactory)
        Engine::Debug::LogError("[QuestManager] No initialized TaskManager is registered: the quests have no tasks");
    _eventManager = core.EventManager();
}

void QuestManager::InjectData(std::shared_ptr<QuestManagerState> data) {
    if (!data) {
        Engine::Debug::LogWarning("[QuestManager] No record handed in: the current one stays");
        return;
    }
    _state = std::move(data);
}

void QuestManager::Initialize() {
    Model::Initialize();
    // The order matters: UpdateState looks up required quests among the finished entities, and the
    // lists must include the quests it has just started.
    InitState();
    UpdateState();
    UpdateCollectors();
}

void QuestManager::InitState() {
    _quests.clear();
    if (_managerData) {
        // The manager owns the entities that hold these handlers, so they capture it weakly to
        // avoid an ownership cycle.
        std::weak_ptr<QuestManager> weak = std::static_pointer_cast<QuestManager>(shared_from_this());
        for (const auto& [key, data] : _managerData->Entities()) {
            if (!data) continue;
            // This is a reference into the record's own map. An unknown id gets an empty slot that
            // the assignment below fills, so a new quest becomes part of the record at once.
            std::shared_ptr<QuestState>& state = _state->QuestStates[data->Id()];
            if (!state) {
                state = std::make_shared<QuestState>(data);
            } else if (!state->Task || state->Task->Id() != data->TaskId) {
                // The definition's task changed: the status stays, the task restarts, the quest shows anew.
                state = std::make_shared<QuestState>(state->Id(), state->Status(),
                                                     std::make_shared<TaskState>(data->TaskId),
                                                     std::map<std::int64_t, std::shared_ptr<TaskState>>{});
            }
            auto entity = QuestEntity::Create(data, state, _taskFactory);
            _quests[state->Id()] = entity;
            entity->OnQuestCompleted().Add([weak](std::int64_t id) {
                if (auto self = weak.lock()) self->OnQuestCompleted(id);
            });
            auto save = [weak] {
                if (auto self = weak.lock()) self->Serialize();
            };
            entity->OnTaskCompleted.Add(save);
            entity->OnTaskProgressChanged().Add(save);
        }
    }
    // The count is taken afresh from the statuses; afterwards OnQuestCompleted adds one and
    // QuestCollect takes one off.
    _countCompleteQuest = static_cast<std::int32_t>(std::count_if(_quests.begin(), _quests.end(), [](const auto& q) {
        return q.second->State()->Status() == QuestStatus::Completed;
    }));
}

void QuestManager::UpdateState() {
    for (const auto& [id, quest] : _quests) {
        // The status is read at each step because starting a quest can complete and auto-collect
        // it, which runs UpdateState again from inside this loop. Quests started by that inner
        // pass are skipped here.
        if (quest->State()->Status() != QuestStatus::Disabled) continue;
        const auto& required = quest->Data()->RequiredQuestId();
        // An empty list also passes, so a quest without requirements starts at once. With 3 and 5
        // required, both must be Collected; an id that has no quest counts as not collected.
        const bool none = std::all_of(required.begin(), required.end(), [](std::int32_t r) { return r == 0; });
        const bool collected = std::all_of(required.begin(), required.end(), [this](std::int32_t r) {
            auto it = _quests.find(r);
            return it != _quests.end() && it->second->State()->Status() == QuestStatus::Collected;
        });
        if (none || collected) StartQuest(quest);
    }
}

void QuestManager::StartQuest(const std::shared_ptr<QuestEntity>& quest) {
    // SetActive can complete a quest whose task is already done, so the status is read again and
    // only a quest still InProgress is announced as started.
    if (!quest->SetActive() || quest->State()->Status() != QuestStatus::InProgress) return;
    const std::int64_t id = quest->State()->Id();
    Push(NotificationSetEvent("NewQuest", 1));
    Push(QuestCompletionChangedEvent::QuestStarted(id, QuestType::MainPlot));
    Push(AbstractTriggerEvent("quest_started", std::to_string(id)));
    OnQuestStarted.Raise(quest);
}

void QuestManager::UpdateCollectors() {
    // Both lists are rebuilt from scratch. An InProgress quest lands in both, a Completed one in
    // the second only, a Disabled or Collected one in neither. The event is raised last so that
    // listeners see finished lists.
    _activeQuestContainer.clear();
    _noCollectedQuestContainer.clear();
    for (const auto& [id, quest] : _quests) {
        const QuestStatus status = quest->State()->Status();
        if (status == QuestStatus::InProgress) _activeQuestContainer.push_back(quest);
        if (status == QuestStatus::InProgress || status == QuestStatus::Completed)
            _noCollectedQuestContainer.push_back(quest);
    }
    OnCollectorsUpdated.Raise();
}

void QuestManager::OnQuestCompleted(std::int64_t id) {
    // The save is requested before listeners run, so one that throws cannot prevent it.
    Serialize();
    // Raised before the branch because QuestCollect lowers it again: with 2 quests waiting, an
    // auto-collected one takes the count to 3 and back to 2.
    ++_countCompleteQuest;
    auto it = _quests.find(id);
    if (it != _quests.end()) OnQuestComplete.Raise(it->second, QuestType::MainPlot);
    Push(QuestCompletionChangedEvent::QuestCompleted(id, QuestType::MainPlot));
    if (it != _quests.end() && it->second->Data()->IsAutoCollect) {
        QuestCollect(id);
    } else {
        // QuestCollect refreshes the lists and the count itself, so only the other branch does it
        // here.
        UpdateCollectors();
        UpdateCountCompleteQuest();
    }
    Push(AbstractTriggerEvent("quest_completed", std::to_string(id)));
}

void QuestManager::QuestCollect(std::int64_t id) {
    auto it = _quests.find(id);
    if (it == _quests.end()) {
        Engine::Debug::LogWarning("[QuestManager] QuestCollect: no quest " + std::to_string(id));
        return;
    }
    // A copy of the pointer keeps the entity alive through the calls below, even if a handler
    // rebuilds the map.
    std::shared_ptr<QuestEntity> quest = it->second;
    if (quest->State()->Status() != QuestStatus::Completed) return;
    // Set first for two reasons: UpdateState starts the quests that wait for this one to be
    // Collected, and a repeated call stops at the check above, so the reward is given once.
    quest->State()->SetStatus(QuestStatus::Collected);
    UpdateState();
    UpdateCollectors();
    if (auto definition = GetQuestData(id)) GiveReward(*definition);
    // Saving after UpdateState lets one save hold both the collected status and the quests it
    // started.
    Serialize();
    --_countCompleteQuest;
    UpdateCountCompleteQuest();
    Push(QuestCompletionChangedEvent::QuestCollected(id, QuestType::MainPlot));
    // By now the status is set and the save requested, so a failing listener is logged and does
    // not interrupt the caller.
    try {
        OnQuestCollected.Raise(quest);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

void QuestManager::GiveReward(const Quests::Data::QuestData& definition) {
    const bool hasRewards = definition.Rewards && !definition.Rewards->empty();
    // Each item goes out as its own message, with a source text such as "Quest 12" for id 12.
    if (definition.Rewards)
        for (const auto& [item, amount] : *definition.Rewards)
            Push(SendRewardEvent(item, amount, "Quest " + std::to_string(definition.Id())));
    // A quest with no items but an Expereince of 10 still sends this message, which carries the id
    // and type but not the amount. With neither, nothing is sent.
    if (hasRewards || definition.Expereince > 0) Push(QuestRewardReceivedEvent(definition.Id(), QuestType::MainPlot));
}

void QuestManager::UpdateCountCompleteQuest() { Push(NotificationSetEvent("CompleteQuest", _countCompleteQuest)); }

std::vector<QuestManager::EntityPtr> QuestManager::GetAllQuests() const {
    std::vector<EntityPtr> out;
    for (const auto& [id, quest] : _quests) out.push_back(quest);
    return out;
}

std::vector<std::shared_ptr<Quests::State::IQuestState>> QuestManager::GetCompletedOrCollectedQuests() const {
    std::vector<std::shared_ptr<Quests::State::IQuestState>> out;
    // This reads the record and not the entities, so a saved quest whose definition is gone can
    // still be returned.
    for (const auto& [id, state] : _state->QuestStates)
        if (state && state->Status() == QuestStatus::Collected) out.push_back(state);
    return out;
}

bool QuestManager::HasStatus(std::int64_t id, QuestStatus status) const {
    // The lookup uses find because indexing would add an empty slot to the record. An unknown id
    // answers false for every status, Disabled included.
    auto it = _state->QuestStates.find(id);
    return it != _state->QuestStates.end() && it->second && it->second->Status() == status;
}

bool QuestManager::IsQuestDisabled(std::int64_t id) const { return HasStatus(id, QuestStatus::Disabled); }
bool QuestManager::IsQuestInProgress(std::int64_t id) const { return HasStatus(id, QuestStatus::InProgress); }
bool QuestManager::IsQuestCompleted(std::int64_t id) const { return HasStatus(id, QuestStatus::Completed); }

std::shared_ptr<const Quests::Data::QuestData> QuestManager::GetQuestData(std::int64_t questId) const {
    if (!_managerData) return nullptr;
    const auto& all = _managerData->Entities();
    auto it = all.find(questId);
    return it == all.end() ? nullptr : it->second;
}

void QuestManager::SkipQuest(std::int64_t id) {
    // The id must belong to a built quest, since at throws for an unknown one.
    const auto& quest = _quests.at(id);
    // Skipping takes the same path as a finished task, so saving, counting and auto-collecting
    // follow as usual.
    if (quest->IsCanSkip()) quest->OnGameTaskComplete();
}

}  // namespace Game::Import::Quests
