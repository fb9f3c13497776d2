/*
 * Keeps an experience amount both as the raw reward value and as an integer, and grants the
 * integer through the player's level manager.
 */
#include "Systems/QuestSystem/Rewards/ExpReward.h"

#include <stdexcept>

#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Systems/QuestSystem/Helpers/QuestConstants.h"

namespace Systems::QuestSystem::Rewards {

ExpReward::ExpReward(std::int32_t amount)
    : RewardItem(Helpers::QuestConstants::REWARD_EXP, Engine::AnyValue::Integer(amount)), amount_(amount) {}

void ExpReward::ApplyReward() {
    // Instance is called only once HasInstance confirms a player. A missing player and a missing
    // manager meet in the same throw, before the flag is set.
    auto* player = Game::Player::PlayerObject::HasInstance() ? Game::Player::PlayerObject::Instance() : nullptr;
    auto* levels = player ? player->LevelController.Get() : nullptr;
    if (!levels) throw std::runtime_error("no player level manager for an experience reward");
    levels->AddExperience(static_cast<float>(amount_));
    SetIsRewardApplied(true);
}

}  // namespace Systems::QuestSystem::Rewards
