/*
 * Starts a follow-up quest by handing the tracker's own unit to the manager, so no second unit
 * with that id is created; Construct has to supply both references first.
 */
#include "Systems/QuestSystem/Rewards/QuestReward.h"

#include "Systems/QuestSystem/Helpers/QuestConstants.h"
#include "Systems/QuestSystem/QuestGameManager.h"
#include "Systems/QuestSystem/QuestTracker.h"

namespace Systems::QuestSystem::Rewards {

QuestReward::QuestReward(std::int32_t questId)
    : RewardItem(Helpers::QuestConstants::REWARD_QUEST, Engine::AnyValue::Integer(questId)), questId_(questId) {}

void QuestReward::Construct(Engine::Ref<QuestGameManager> gameManager, Engine::Ref<QuestTracker> tracker) {
    _gameManager = gameManager;
    _tracker = tracker;
}

void QuestReward::ApplyReward() {
    QuestTracker* tracker = _tracker.Get();
    QuestGameManager* manager = _gameManager.Get();
    if (tracker && manager)
        if (auto quest = tracker->GetQuest(questId_)) manager->AddQuest(quest);
    // Set on every path, also when the tracker or manager is absent, whereas the coins, experience
    // and item rewards throw when their target is missing.
    SetIsRewardApplied(true);
}

}  // namespace Systems::QuestSystem::Rewards
