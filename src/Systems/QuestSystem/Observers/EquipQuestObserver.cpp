/*
 * Completes a one-shot condition when a listed item is equipped: OnReport does the filtering, and
 * UpdateQuestState completes the condition through the base class.
 */
#include "Systems/QuestSystem/Observers/EquipQuestObserver.h"

#include "Systems/QuestSystem/Events/EventConstants.h"
#include "Systems/QuestSystem/Helpers/QuestConstants.h"

namespace Systems::QuestSystem::Observers {

using Events::EventConstants;
using Helpers::QuestConstants;

void EquipQuestObserver::SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                                            const std::shared_ptr<Configurations::QuestCondition>& condition) {
    QuestAbstractObserver::SetObservableQuest(quest, condition);
    if (setUp_) SetInitialProgress();
}

void EquipQuestObserver::OnReport(std::string action, std::string itemId, std::string) {
    if (action == EventConstants::Inventory::EQUIP_ITEM && InIds(itemId)) UpdateQuestState();
}

void EquipQuestObserver::UpdateQuestState() {
    // MayUpdate must come first: it rejects finished quests and conditions, and it ensures the
    // quest pointer that CompleteOneShot dereferences is not null.
    if (MayUpdate()) CompleteOneShot();
}

}  // namespace Systems::QuestSystem::Observers
