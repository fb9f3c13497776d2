#pragma once
// The imported quest engine: a plain model holding one QuestEntity per definition. A quest starts
// once every quest it requires is collected, its game task decides completion, a completed quest is
// collected by itself (IsAutoCollect) or on request, and every step is pushed on the bus; rewards are
// only requested (SendRewardEvent). Persists QuestManagerState; takes QuestData rows through the
// balance contract. Nothing in the game creates it.
//
// To run it: register a TaskManager (with its definitions and a factory that builds task kinds) and
// initialize it, give this model its rows (InjectBalance), then register it with the model registry
// (which injects it, hands it its stored record and initializes it).
//
// - InjectBalance(rows): the rows go to `config` and make the definition source by id; two rows with
//   one id throw SameIdInQuestDataException and both stay as they were.
// - Inject(core): the registered TaskManager's Factory (none without one: every quest is then without
//   a task), the root's bus. A stored record that does not read is set aside first.
// - Initialize(): InitState, UpdateState, UpdateCollectors.
// - Every immediate save is Model::Serialize, which never throws.
// - Messages, in order: start: "NewQuest" 1, Started, "quest_started" id, OnQuestStarted. Completion:
//   save, count + 1, OnQuestComplete, Completed, then collection (auto) or the lists and
//   "CompleteQuest", then "quest_completed" id. Collection (only of a Completed quest): Collected
//   status, UpdateState, UpdateCollectors, reward requests, QuestRewardReceivedEvent (rewards or
//   experience), save, count - 1 and "CompleteQuest", Collected message, OnQuestCollected (a
//   handler's error is logged, never thrown).
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Architecture/Core/Model/Model.h"
#include "Architecture/Providers/Balance/IBalanceHandler.h"
#include "Architecture/Providers/State/IDataHandler.h"
#include "Game/Import/Quests/Data/IConfig.h"
#include "Game/Import/Quests/QuestEntity.h"
#include "Game/Import/Quests/QuestManagerState.h"

namespace Architecture::EventManager {
class EventManager;
}

namespace Game::Import::Quests {

class QuestManager final : public Architecture::Core::Model::Model,
                           public Architecture::State::Providers::IDataHandler<QuestManagerState>,
                           public Architecture::Providers::Balance::IBalanceHandler<Quests::Data::QuestData> {
public:
    using EntityPtr = std::shared_ptr<IQuestEntity>;

    void InjectBalance(const std::vector<std::shared_ptr<Quests::Data::QuestData>>& rows) override;
    void Inject(Architecture::Core::AbstractArchitectureManager& core) override;
    void Initialize() override;

    std::shared_ptr<QuestManagerState> Data(
        Architecture::State::Providers::DataTag<QuestManagerState> = {}) const override {
        return _state;
    }
    // A none record is refused (the current one stays).
    void InjectData(std::shared_ptr<QuestManagerState> data) override;
    void StateUpdated() override {}

    bool HasActiveQuests() const { return !_activeQuestContainer.empty(); }
    const std::vector<EntityPtr>& GetActiveQuests() const { return _activeQuestContainer; }
    const std::vector<EntityPtr>& GetNoCollectedQuests() const { return _noCollectedQuestContainer; }
    std::vector<EntityPtr> GetAllQuests() const;
    // The saved states whose status is Collected, in id order.
    std::vector<std::shared_ptr<Quests::State::IQuestState>> GetCompletedOrCollectedQuests() const;
    bool IsQuestDisabled(std::int64_t id) const;
    bool IsQuestInProgress(std::int64_t id) const;
    bool IsQuestCompleted(std::int64_t id) const;
    std::shared_ptr<const Quests::Data::QuestData> GetQuestData(std::int64_t questId) const;
    // An id without a quest is the map's missing-key error (std::out_of_range).
    void SkipQuest(std::int64_t id);
    void QuestCollect(std::int64_t id);

    const std::vector<std::shared_ptr<Quests::Data::QuestData>>& config() const { return _config; }

    Engine::Event<const EntityPtr&> OnQuestStarted;
    Engine::Event<const EntityPtr&> OnQuestCollected;
    Engine::Event<const EntityPtr&, Quests::Data::QuestType> OnQuestComplete;
    Engine::Event<> OnCollectorsUpdated;

private:
    // The definitions by id, made from the balance rows.
    class DefinitionSource : public Quests::Data::IConfig<std::int64_t, Quests::Data::QuestData> {
    public:
        explicit DefinitionSource(std::map<std::int64_t, std::shared_ptr<Quests::Data::QuestData>> entities)
            : _entities(std::move(entities)) {}
        const std::map<std::int64_t, std::shared_ptr<Quests::Data::QuestData>>& Entities() const override {
            return _entities;
        }

    private:
        std::map<std::int64_t, std::shared_ptr<Quests::Data::QuestData>> _entities;
    };

    void InitState();
    void UpdateState();
    void UpdateCollectors();
    void StartQuest(const std::shared_ptr<QuestEntity>& quest);
    void OnQuestCompleted(std::int64_t id);
    void GiveReward(const Quests::Data::QuestData& definition);
    void UpdateCountCompleteQuest();
    bool HasStatus(std::int64_t id, Quests::State::QuestStatus status) const;
    template <class M>
    void Push(M message);

    std::map<std::int64_t, std::shared_ptr<QuestEntity>> _quests;
    std::shared_ptr<const Quests::Data::IConfig<std::int64_t, Quests::Data::QuestData>> _managerData;
    std::shared_ptr<Game::NewScripts::CoreLogic::Tasks::TaskFactory> _taskFactory;
    std::vector<EntityPtr> _activeQuestContainer;
    std::vector<EntityPtr> _noCollectedQuestContainer;
    std::int32_t _countCompleteQuest = 0;
    std::vector<std::shared_ptr<Quests::Data::QuestData>> _config;
    std::shared_ptr<QuestManagerState> _state = std::make_shared<QuestManagerState>();
    // The bus of the root whose registry holds this model (the model goes with that registry).
    Architecture::EventManager::EventManager* _eventManager = nullptr;
};

}  // namespace Game::Import::Quests

ENGINE_TYPE_AS(ImportQuestsQuestManager, Game::Import::Quests::QuestManager, "Game.Import.Quests.QuestManager")
    .Base<Architecture::Core::Model::Model>();
