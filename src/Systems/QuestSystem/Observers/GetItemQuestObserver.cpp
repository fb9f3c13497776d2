/*
 * Adds the amounts of matching item pickups to a stored counter until the target is met. OnReport
 * validates a report and leaves its amount in reported_, which UpdateQuestState consumes.
 */
#include "Systems/QuestSystem/Observers/GetItemQuestObserver.h"

#include <algorithm>
#include <utility>

#include "Systems/QuestSystem/Events/EventConstants.h"
#include "Systems/QuestSystem/Helpers/QuestConstants.h"

namespace Systems::QuestSystem::Observers {

using Events::EventConstants;
using Helpers::QuestConstants;

void GetItemQuestObserver::SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                                              const std::shared_ptr<Configurations::QuestCondition>& condition) {
    QuestAbstractObserver::SetObservableQuest(quest, condition);
    // An absent "Count" gives target 0: progress starts as "0/0", and the first accepted report
    // completes the condition, because its sum is clamped to 0 and 0 >= 0.
    ReadTarget(std::string("0"));
    if (setUp_) SetInitialProgress();
}

void GetItemQuestObserver::SetInitialProgress() {
    QuestAbstractObserver::SetInitialProgress();
    WriteProgress(ProgressText(0, _target));
}

void GetItemQuestObserver::OnReport(std::string action, std::string itemId, std::string count) {
    if (action != EventConstants::Inventory::GET_ITEM || !InIds(itemId)) return;
    auto n = WholeNumber(count);
    if (!n || *n <= 0) return;
    reported_ = *n;
    UpdateQuestState();
}

void GetItemQuestObserver::UpdateQuestState() {
    if (!MayUpdate()) return;
    // Taking the amount out of reported_ keeps a later direct call from adding it again.
    AddToCounter(QuestConstants::OBSERVER_GET_ITEM + COUNTER_SUFFIX, std::exchange(reported_, 0), true);
}

}  // namespace Systems::QuestSystem::Observers
