/*
 * Completes its condition on a feed report that arrives while the quest and condition are still
 * open. The reported value is ignored and the condition's ids are not consulted.
 */
#include "Systems/QuestSystem/Observers/FeedQuestObserver.h"

#include "Systems/QuestSystem/Events/EventConstants.h"
#include "Systems/QuestSystem/Helpers/QuestConstants.h"

namespace Systems::QuestSystem::Observers {

using Events::EventConstants;
using Helpers::QuestConstants;

void FeedQuestObserver::SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                                           const std::shared_ptr<Configurations::QuestCondition>& condition) {
    QuestAbstractObserver::SetObservableQuest(quest, condition);
    if (setUp_) SetInitialProgress();
    WriteProgress("1/1");
    WriteProgressPercent(1.0f);
}

void FeedQuestObserver::OnReport(std::string name, std::string) {
    if (name == EventConstants::Player::FEED) UpdateQuestState();
}

void FeedQuestObserver::UpdateQuestState() {
    // Besides stopping repeated completion, this check guarantees a non-null _observableQuest for
    // the call below.
    if (!MayUpdate()) return;
    WritePair(QuestConstants::CONDITION_COMPLETE, "1");
    _observableQuest->UpdateProgress();
}

}  // namespace Systems::QuestSystem::Observers
