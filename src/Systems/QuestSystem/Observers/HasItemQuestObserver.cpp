/*
 * Measures a condition against what the inventory holds, not against the amounts in reports.
 * Set-up and matching pickup reports both lead to UpdateQuestState, which feeds HeldCount into the
 * stored counter.
 */
#include "Systems/QuestSystem/Observers/HasItemQuestObserver.h"

#include <algorithm>

#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Systems/QuestSystem/Events/EventConstants.h"
#include "Systems/QuestSystem/Helpers/QuestConstants.h"

namespace Systems::QuestSystem::Observers {

using Events::EventConstants;
using Helpers::QuestConstants;

void HasItemQuestObserver::SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                                              const std::shared_ptr<Configurations::QuestCondition>& condition) {
    QuestAbstractObserver::SetObservableQuest(quest, condition);
    ReadTarget(std::string("0"));
    // Evaluates at once, so items already held count without a new report. AddToCounter writes the
    // progress texts itself; if set-up failed, MayUpdate stops the call.
    UpdateQuestState();
}

void HasItemQuestObserver::OnReport(std::string action, std::string itemId, std::string) {
    if (action == EventConstants::Inventory::GET_ITEM && InIds(itemId)) UpdateQuestState();
}

// Sums the counts of the records whose id is listed, skipping null records. Storage that is not
// ready gives 0, the same as an empty inventory.
long long HasItemQuestObserver::HeldCount() const {
    auto storage = Game::Inventory::PlayerStorageManager::InventoryStorageIfReady();
    if (!storage || !_observableCondition) return 0;
    const auto& ids = _observableCondition->ObjectIDs;
    long long held = 0;
    for (const auto& record : storage->AllRecords())
        if (record && std::find(ids.begin(), ids.end(), record->Id()) != ids.end()) held += record->Count();
    return held;
}

void HasItemQuestObserver::UpdateQuestState() {
    if (!MayUpdate()) return;
    AddToCounter(QuestConstants::OBSERVER_HAS_ITEM + COUNTER_SUFFIX, HeldCount(), true);
}

}  // namespace Systems::QuestSystem::Observers
