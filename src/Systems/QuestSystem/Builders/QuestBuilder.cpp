/*
 * Turns a quest definition into a live quest after converting its rewards through the parser.
 */
#include "Systems/QuestSystem/Builders/QuestBuilder.h"

namespace Systems::QuestSystem::Builders {

std::shared_ptr<QuestUnit> QuestBuilder::GetQuest(Configurations::QuestConfig& definition) {
    std::vector<std::shared_ptr<Rewards::RewardItem>> typed;
    for (const auto& item : definition.Rewards) {
        if (!item || !_rewardParser) continue;
        if (auto reward = _rewardParser->GetReward(item->RewardType, item->GetValue())) typed.push_back(reward);
    }
    // Stored before Create, so the quest is made from the typed rewards.
    definition.Rewards = std::move(typed);
    return QuestUnit::Create(definition);
}

}  // namespace Systems::QuestSystem::Builders
