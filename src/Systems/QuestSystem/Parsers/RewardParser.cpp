#include "Systems/QuestSystem/Parsers/RewardParser.h"

#include "Systems/QuestSystem/Helpers/QuestConstants.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"

namespace Systems::QuestSystem::Parsers {

using Helpers::QuestConstants;

std::shared_ptr<Rewards::RewardItem> RewardParser::GetReward(const std::string& rewardType, const Engine::AnyValue&) {
    if (rewardType == QuestConstants::REWARD_COINS || rewardType == QuestConstants::REWARD_EXP ||
        rewardType == QuestConstants::REWARD_ITEM || rewardType == QuestConstants::REWARD_QUEST)
        return nullptr;  // the typed rewards are not built yet
    Engine::Debug::LogError(Engine::Format("Incorrect reward type {0}!", rewardType));
    return nullptr;
}

}  // namespace Systems::QuestSystem::Parsers
