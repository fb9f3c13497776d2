/*
 * Gathers the tracker's and manager's quests into a snapshot for saving, and on load writes the
 * stored progress into the quests the tracker already holds. The records in _snapshot are only
 * carriers of data: each is matched by ID to a live quest, which is changed in place. Construct
 * subscribes, stores both references and then loads once, since ApplySnapshot does nothing without
 * them.
 */
#include "Systems/QuestSystem/Observers/SaveObs/QuestObserver.h"

#include <algorithm>

#include "Game/Core/SaveSystems/SaveController.h"
#include "Systems/QuestSystem/QuestGameManager.h"
#include "Systems/QuestSystem/QuestTracker.h"
#include "engine/log/Debug.h"

namespace Systems::QuestSystem::Observers::SaveObs {

using Configurations::QuestState;

void QuestObserver::Construct(Engine::Ref<QuestTracker> tracker, Engine::Ref<QuestGameManager> questManager) {
    Subscribe();
    _tracker = tracker;
    _questManager = questManager;
    OnLoadHandler(Patterns::SaveSystems::SaveController::GlobalSaveId());
}

QuestSnapshot QuestObserver::MakeSnapshot() const {
    QuestSnapshot snapshot;
    QuestTracker* tracker = _tracker.Get();
    QuestGameManager* manager = _questManager.Get();
    if (!tracker || !manager) return snapshot;
    const auto completed = tracker->CompletedQuests();
    // The set is created even when no quest is completed, so the optional then holds an empty set.
    snapshot.CompletedQuests.emplace(completed.begin(), completed.end());
    auto listed = [&](int id) {
        return std::any_of(snapshot.Quests.begin(), snapshot.Quests.end(), [id](const auto& q) { return q->ID == id; });
    };
    for (const auto& quest : manager->ActiveQuests()) {
        if (!quest) continue;
        snapshot.Quests.push_back(quest);
        snapshot.QuestStates[quest->ID] = quest->State();
    }
    // A completed quest may still be active; the listed check keeps it from being stored twice.
    // With 3 and 5 active and 5 and 8 completed, the records are 3, 5, 8.
    for (int id : completed) {
        auto quest = tracker->GetQuest(id);
        if (!quest || listed(id)) continue;
        snapshot.Quests.push_back(quest);
        snapshot.QuestStates[id] = quest->State();
    }
    return snapshot;
}

void QuestObserver::OnSaveHandler(int) {
    // With either object gone nothing is written, so an empty snapshot does not replace the stored
    // text.
    if (!_tracker || !_questManager) return;
    WriteStored(MakeSnapshot().GetData());
}

void QuestObserver::OnLoadHandler(int) {
    auto text = ReadStored();
    if (!text) return;
    std::string error;
    _snapshot = QuestSnapshot::Parse(*text, error);
    if (!_snapshot) {
        Engine::Debug::LogError("[Quests] stored \"" + KEY + "\" is damaged (" + error +
                                "); the quests keep their configured start");
        return;
    }
    ApplySnapshot();
}

void QuestObserver::ApplySnapshot() {
    QuestTracker* tracker = _tracker.Get();
    QuestGameManager* manager = _questManager.Get();
    if (!_snapshot || !tracker || !manager) return;
    for (const auto& record : _snapshot->Quests) {
        auto quest = tracker->GetQuest(record->ID);
        // A stored quest the tracker no longer knows is skipped, and the rest are still restored.
        if (!quest) continue;
        quest->AdditionalData = record->AdditionalData;
        if (quest->Conditions && record->Conditions) {
            // Conditions pair up by position, so reordering them in the configuration would move
            // progress to the wrong one. With two stored and three configured, n is 2 and the
            // third keeps its configured data.
            const std::size_t n = std::min(quest->Conditions->size(), record->Conditions->size());
            for (std::size_t i = 0; i < n; ++i)
                if ((*quest->Conditions)[i] && (*record->Conditions)[i])
                    (*quest->Conditions)[i]->AdditionalData = (*record->Conditions)[i]->AdditionalData;
        }
        auto state = _snapshot->QuestStates.find(quest->ID);
        // The state is set after the data and before AddQuest, so listeners and the manager meet a
        // quest whose progress is already restored. Without a stored state the quest keeps its
        // present one.
        if (state != _snapshot->QuestStates.end()) quest->SetState(state->second);
        // (tracker and manager are read again: a state change may run any listener)
        if (quest->State() != QuestState::RewardApplied)
            if (QuestGameManager* m = _questManager.Get()) m->AddQuest(quest);
    }
    if (_snapshot->CompletedQuests)
        if (QuestTracker* t = _tracker.Get())
            for (int id : *_snapshot->CompletedQuests) t->AddQuestToComplete(id);
}

}  // namespace Systems::QuestSystem::Observers::SaveObs
