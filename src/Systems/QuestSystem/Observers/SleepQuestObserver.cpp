/*
 * Finishes its condition in one step when the player signal reports sleep. OnReport filters by
 * event name, and UpdateQuestState lets the base decide whether the report still counts.
 */
#include "Systems/QuestSystem/Observers/SleepQuestObserver.h"

#include "Systems/QuestSystem/Events/EventConstants.h"
#include "Systems/QuestSystem/Helpers/QuestConstants.h"

namespace Systems::QuestSystem::Observers {

using Events::EventConstants;
using Helpers::QuestConstants;

void SleepQuestObserver::SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                                            const std::shared_ptr<Configurations::QuestCondition>& condition) {
    QuestAbstractObserver::SetObservableQuest(quest, condition);
    // setUp_ is tested after the base call; an observer that is not set up writes no starting
    // progress.
    if (setUp_) SetInitialProgress();
}

void SleepQuestObserver::OnReport(std::string name, std::string) {
    if (name == EventConstants::Player::SLEEP) UpdateQuestState();
}

void SleepQuestObserver::UpdateQuestState() {
    if (MayUpdate()) CompleteOneShot();
}

}  // namespace Systems::QuestSystem::Observers
