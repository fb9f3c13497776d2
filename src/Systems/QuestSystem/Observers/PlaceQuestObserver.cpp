/*
 * Counts placed items of the listed ids, one per report, and completes the condition at the
 * target. Set-up reads the target, OnReport filters, and UpdateQuestState raises the stored
 * counter.
 */
#include "Systems/QuestSystem/Observers/PlaceQuestObserver.h"

#include <algorithm>

#include "Systems/QuestSystem/Events/EventConstants.h"
#include "Systems/QuestSystem/Helpers/QuestConstants.h"

namespace Systems::QuestSystem::Observers {

using Events::EventConstants;
using Helpers::QuestConstants;

void PlaceQuestObserver::SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                                            const std::shared_ptr<Configurations::QuestCondition>& condition) {
    QuestAbstractObserver::SetObservableQuest(quest, condition);
    // The default "0" makes "Count" optional: with target 0, the first matching report gives 1 >=
    // 0 and completes the condition.
    ReadTarget(std::string("0"));
    if (setUp_) SetInitialProgress();
}

void PlaceQuestObserver::SetInitialProgress() {
    QuestAbstractObserver::SetInitialProgress();
    WriteProgress(ProgressText(0, _target));
}

void PlaceQuestObserver::OnReport(std::string name, std::string value) {
    if (name != EventConstants::Player::PLACE_ITEM || !InIds(value)) return;
    UpdateQuestState();
}

void PlaceQuestObserver::UpdateQuestState() {
    if (!MayUpdate()) return;
    // With target 2, two matching reports show "1/2" and then "2/2", the second also writing the
    // completion mark.
    AddToCounter(QuestConstants::OBSERVER_PLACE + COUNTER_SUFFIX, 1, false);
}

}  // namespace Systems::QuestSystem::Observers
