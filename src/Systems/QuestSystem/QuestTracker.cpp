/*
 * Builds the quests and their givers from the loaded definitions, then wakes the givers when an
 * event they wait for arrives. An event name leads through _trackedQuestGivers to the givers
 * registered under it, and each of them checks its triggers and may add its quest to the manager.
 * Removals from the manager come back through a static event and mark one-time quests as
 * completed. Construct has to run first, as it fills the lists that the handlers and lookups read.
 */
#include "Systems/QuestSystem/QuestTracker.h"

#include "Systems/QuestSystem/Helpers/QuestHelper.h"
#include "Systems/QuestSystem/QuestGameManager.h"
#include "Systems/QuestSystem/QuestGivers/AutoQuestGiver.h"

namespace Systems::QuestSystem {

using Helpers::QuestHelper;

void QuestTracker::Construct(std::shared_ptr<Engine::Inject::Container> container,
                             Engine::Ref<QuestGameManager> gameManager,
                             std::shared_ptr<Events::EventAggregator> eventAggregator,
                             std::shared_ptr<EventAggregatorSignal> eventSignal,
                             Engine::Ref<Data::QuestDataController> dataController,
                             std::shared_ptr<Builders::QuestBuilder> builder) {
    _container = container;
    _gameManager = gameManager;
    _eventAggregator = std::move(eventAggregator);
    _eventSignal = std::move(eventSignal);
    _dataController = dataController;
    _builder = std::move(builder);
    // Lets OnEnable subscribe from now on; a component already enabled is subscribed just below
    // instead.
    constructed_ = true;

    // 1. recorded events
    if (IsActiveAndEnabled()) Subscribe();
    QuestHelper::Log("QUEST TRACKER::ON CONFIGS LOADED");
    // Each part is built only when its definitions and its maker are present; otherwise its list
    // stays empty and the lookups return null.
    Data::QuestDataController* data = _dataController.Get();
    // 2. one live quest per definition
    if (data && data->Configuration() && _builder)
        for (const auto& definition : *data->Configuration())
            if (definition) _quests.push_back(_builder->GetQuest(*definition));
    // 3. one giver per giver definition, registered under each of its trigger names
    if (data && data->QuestGivers() && container)
        for (const auto& definition : *data->QuestGivers()) {
            if (!definition) continue;
            // Points at the map inside the definition but shares ownership of the whole
            // definition, so the map is not copied and lives as long as the giver holds it.
            std::shared_ptr<const QuestGivers::AutoQuestGiver::TriggerMap> triggers(definition, &definition->Triggers);
            std::shared_ptr<QuestGivers::IQuestGiver> giver =
                container->Instantiate<QuestGivers::AutoQuestGiver>(definition->QuestID, triggers);
            // The same giver is shared by all its names: with two triggers it stands in two lists
            // here and once in _givers. With no triggers it is under no name, so no event wakes
            // it.
            for (const auto& [name, expected] : definition->Triggers) _trackedQuestGivers[name].push_back(giver);
            _givers.push_back(giver);
        }
    QuestHelper::Log("QUEST TRACKER::LOADED CNT:{0}", _quests.size());
}

void QuestTracker::OnEnable() {
    if (constructed_) Subscribe();
}

void QuestTracker::OnDisable() { Unsubscribe(); }

void QuestTracker::Subscribe() {
    // The flag keeps the pair balanced, because both Construct and OnEnable can get here and a
    // second listener would handle every event twice.
    if (subscribed_) return;
    subscribed_ = true;
    if (_eventSignal) _eventSignal->Listen(this, &QuestTracker::OnRecieveEvent);
    // 4. removals from the active list
    QuestGameManager::OnQuestRemoved.Add(this, &QuestTracker::OnQuestRemoveHandler);
}

void QuestTracker::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (_eventSignal) _eventSignal->Unlisten(this, &QuestTracker::OnRecieveEvent);
    // The event is static and does not belong to one manager, so this tracker has to take its own
    // handler off.
    QuestGameManager::OnQuestRemoved.Remove(this, &QuestTracker::OnQuestRemoveHandler);
}

QuestTracker::QuestPtr QuestTracker::GetQuest(int id) const {
    for (const auto& q : _quests)
        if (q->ID == id) return q;
    return nullptr;
}

std::shared_ptr<QuestGivers::IQuestGiver> QuestTracker::GetGiver(int questId) const {
    for (const auto& g : _givers)
        if (g->QuestID() == questId) return g;
    return nullptr;
}

void QuestTracker::OnRecieveEvent(std::string name) {
    auto it = _trackedQuestGivers.find(name);
    if (it == _trackedQuestGivers.end()) return;
    // Copied because a giver's check may add a quest and run listeners, which must not disturb the
    // list being walked.
    auto givers = it->second;
    // The name only selects the givers; each one then tests all its triggers against the recorder,
    // so the event must already be recorded for its own trigger to match.
    for (const auto& giver : givers) giver->CheckTriggers();
}

void QuestTracker::OnQuestRemoveHandler(const QuestPtr& quest) {
    // Repeatable quests are left out of the completed count, so removing one does not stop its
    // giver from adding it again.
    if (quest && !quest->IsRepeatable) AddQuestToComplete(quest);
}

}  // namespace Systems::QuestSystem
