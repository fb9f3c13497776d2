#pragma once
// Builds one live quest per definition and one giver per giver definition when it is injected,
// keeps the ids of completed quests, and lets the givers registered under a recorded event's name
// check their triggers. A quest leaving the active list joins the completed set unless repeatable.
// Disabled, it hears neither recorded events nor removals.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Systems/QuestSystem/Builders/QuestBuilder.h"
#include "Systems/QuestSystem/Data/QuestDataController.h"
#include "Systems/QuestSystem/EventAggregatorSignal.h"
#include "Systems/QuestSystem/Events/EventAggregator.h"
#include "Systems/QuestSystem/QuestGivers/IQuestGiver.h"
#include "Systems/QuestSystem/QuestUnit.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/inject/Container.h"

namespace Systems::QuestSystem {

class QuestGameManager;

class QuestTracker : public Engine::Component {
public:
    using QuestPtr = std::shared_ptr<QuestUnit>;

    void Construct(std::shared_ptr<Engine::Inject::Container> container, Engine::Ref<QuestGameManager> gameManager,
                   std::shared_ptr<Events::EventAggregator> eventAggregator,
                   std::shared_ptr<EventAggregatorSignal> eventSignal,
                   Engine::Ref<Data::QuestDataController> dataController,
                   std::shared_ptr<Builders::QuestBuilder> builder);

    void OnEnable() override;
    void OnDisable() override;

    QuestPtr GetQuest(int id) const;
    std::shared_ptr<QuestGivers::IQuestGiver> GetGiver(int questId) const;
    bool IsComplete(int id) const { return _completedQuests.count(id) > 0; }
    bool IsComplete(const QuestPtr& quest) const { return quest && IsComplete(quest->ID); }
    void AddQuestToComplete(int id) { _completedQuests.insert(id); }
    void AddQuestToComplete(const QuestPtr& quest) {
        if (quest) AddQuestToComplete(quest->ID);
    }
    std::vector<int> CompletedQuests() const { return {_completedQuests.begin(), _completedQuests.end()}; }

    const std::vector<QuestPtr>& Quests() const { return _quests; }
    const std::vector<std::shared_ptr<QuestGivers::IQuestGiver>>& Givers() const { return _givers; }

private:
    void OnRecieveEvent(std::string name);
    void OnQuestRemoveHandler(const QuestPtr& quest);
    void Subscribe();
    void Unsubscribe();

    std::map<std::string, std::vector<std::shared_ptr<QuestGivers::IQuestGiver>>> _trackedQuestGivers;
    std::vector<QuestPtr> _quests;
    std::vector<std::shared_ptr<QuestGivers::IQuestGiver>> _givers;
    std::set<int> _completedQuests;
    std::weak_ptr<Engine::Inject::Container> _container;
    Engine::Ref<QuestGameManager> _gameManager;
    std::shared_ptr<Events::EventAggregator> _eventAggregator;
    std::shared_ptr<EventAggregatorSignal> _eventSignal;
    Engine::Ref<Data::QuestDataController> _dataController;
    std::shared_ptr<Builders::QuestBuilder> _builder;
    bool constructed_ = false;
    bool subscribed_ = false;
};

}  // namespace Systems::QuestSystem
