/*
 * Counts matching eat reports one at a time until the target is reached. Set-up reads the target
 * and shows zero progress, OnReport filters by event name and id, and UpdateQuestState adds to the
 * stored counter.
 */
#include "Systems/QuestSystem/Observers/EatQuestObserver.h"

#include <algorithm>

#include "Systems/QuestSystem/Events/EventConstants.h"
#include "Systems/QuestSystem/Helpers/QuestConstants.h"

namespace Systems::QuestSystem::Observers {

using Events::EventConstants;
using Helpers::QuestConstants;

void EatQuestObserver::SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                                          const std::shared_ptr<Configurations::QuestCondition>& condition) {
    QuestAbstractObserver::SetObservableQuest(quest, condition);
    ReadTarget(std::nullopt);
    if (setUp_) SetInitialProgress();
}

void EatQuestObserver::SetInitialProgress() {
    QuestAbstractObserver::SetInitialProgress();
    // Replaces the "0/1" text just written by the base, so this must come second; the base's 0.0
    // fraction stays.
    WriteProgress(ProgressText(0, _target));
}

void EatQuestObserver::OnReport(std::string name, std::string value) {
    if (name != EventConstants::Player::EAT || !InIds(value)) return;
    UpdateQuestState();
}

void EatQuestObserver::UpdateQuestState() {
    if (!MayUpdate()) return;
    AddToCounter(QuestConstants::OBSERVER_EAT + COUNTER_SUFFIX, 1, false);
}

}  // namespace Systems::QuestSystem::Observers
