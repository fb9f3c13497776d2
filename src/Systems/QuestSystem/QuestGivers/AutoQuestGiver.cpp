/*
 * Decides whether a quest may start by comparing each trigger with the recorded events, then hands
 * the tracker's quest to the manager. CheckTriggers may run any number of times, since repeats are
 * refused further on.
 */
#include "Systems/QuestSystem/QuestGivers/AutoQuestGiver.h"

#include "Systems/QuestSystem/QuestGameManager.h"
#include "Systems/QuestSystem/QuestTracker.h"
#include "engine/log/Debug.h"

namespace Systems::QuestSystem::QuestGivers {

AutoQuestGiver::AutoQuestGiver(std::int32_t questId, std::shared_ptr<const TriggerMap> triggers)
    : questId_(questId), _triggers(std::move(triggers)) {}

void AutoQuestGiver::Construct(std::shared_ptr<Events::EventAggregator> eventAggregator,
                               Engine::Ref<QuestGameManager> gameManager, Engine::Ref<QuestTracker> tracker) {
    _eventAggregator = std::move(eventAggregator);
    _gameManager = gameManager;
    _tracker = tracker;
}

const AutoQuestGiver::TriggerMap& AutoQuestGiver::Triggers() const {
    // A static empty map, so the returned reference stays valid when no triggers were given.
    static const TriggerMap none;
    return _triggers ? *_triggers : none;
}

void AutoQuestGiver::CheckTriggers() {
    if (!_eventAggregator) return;
    for (const auto& [name, expected] : Triggers()) {
        Engine::Debug::Log(" TRIGGER = " + name);
        // One mismatch ends the check; an empty map passes.
        if (_eventAggregator->IsEventRecived(name) != expected) return;
    }
    QuestTracker* tracker = _tracker.Get();
    QuestGameManager* manager = _gameManager.Get();
    if (!tracker || !manager || tracker->IsComplete(questId_)) return;
    // An unknown id gives null here, which AddQuest refuses, as it does a quest already active.
    manager->AddQuest(tracker->GetQuest(questId_));
}

}  // namespace Systems::QuestSystem::QuestGivers
