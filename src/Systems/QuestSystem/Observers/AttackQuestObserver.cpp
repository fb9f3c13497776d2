/*
 * Turns attack reports into completion of a one-shot condition: OnReport filters them by action
 * and ids, and UpdateQuestState completes the condition if it is still open.
 */
#include "Systems/QuestSystem/Observers/AttackQuestObserver.h"

#include "Systems/QuestSystem/Events/EventConstants.h"
#include "Systems/QuestSystem/Helpers/QuestConstants.h"

namespace Systems::QuestSystem::Observers {

using Events::EventConstants;
using Helpers::QuestConstants;

void AttackQuestObserver::SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                                             const std::shared_ptr<Configurations::QuestCondition>& condition) {
    QuestAbstractObserver::SetObservableQuest(quest, condition);
    if (setUp_) SetInitialProgress();
}

// With ids {4, 9}, target "4" with weapon "9" passes; a weapon id that is not a whole number
// fails, since InIds parses both texts.
void AttackQuestObserver::OnReport(std::string action, std::string targetId, std::string weaponId) {
    if (action == EventConstants::Attack::ATTACK && InIds(targetId) && InIds(weaponId)) UpdateQuestState();
}

void AttackQuestObserver::UpdateQuestState() {
    if (MayUpdate()) CompleteOneShot();
}

}  // namespace Systems::QuestSystem::Observers
