/*
 * Finishes its condition in one step when a tame report names an id from the condition's list. The
 * id is checked in OnReport, so a direct UpdateQuestState call completes the condition whatever
 * was tamed.
 */
#include "Systems/QuestSystem/Observers/TameQuestObserver.h"

#include "Systems/QuestSystem/Events/EventConstants.h"
#include "Systems/QuestSystem/Helpers/QuestConstants.h"

namespace Systems::QuestSystem::Observers {

using Events::EventConstants;
using Helpers::QuestConstants;

void TameQuestObserver::SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                                           const std::shared_ptr<Configurations::QuestCondition>& condition) {
    QuestAbstractObserver::SetObservableQuest(quest, condition);
    // Starting progress is written only once the base call has left setUp_ true.
    if (setUp_) SetInitialProgress();
}

void TameQuestObserver::OnReport(std::string name, std::string value) {
    if (name == EventConstants::Player::TAME && InIds(value)) UpdateQuestState();
}

void TameQuestObserver::UpdateQuestState() {
    if (MayUpdate()) CompleteOneShot();
}

}  // namespace Systems::QuestSystem::Observers
