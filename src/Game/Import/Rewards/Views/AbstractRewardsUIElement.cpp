/*
 * Records the reward id, then forwards both ids to the nested panels, skipping empty references.
 */
#include "Game/Import/Rewards/Views/AbstractRewardsUIElement.h"

void AbstractRewardsUIElement::InitializeReward(std::int32_t rewardId, std::int32_t offerId) {
    RewardID = rewardId;
    for (auto& nested : _rewardsUIElements)
        if (auto* panel = nested.Get()) panel->InitializeReward(rewardId, offerId);
}
