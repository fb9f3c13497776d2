#pragma once
// Panels of one element per item position: ConcreteRewardUIElement shows element i for item i and
// hides the rest; SingleRewardUIElement fills its one element with the first item.
#include <cstdint>
#include <vector>

#include "Game/Import/Rewards/Views/AbstractRewardsUIElement.h"
#include "Game/Import/Rewards/Views/RewardUIElement.h"
#include "engine/core/Ref.h"

class ConcreteRewardUIElement : public AbstractRewardsUIElement {
public:
    std::vector<Engine::Ref<RewardUIElement>> _rewardUIElements;
    void InitializeReward(std::int32_t rewardId, std::int32_t offerId) override;
};

class SingleRewardUIElement : public AbstractRewardsUIElement {
public:
    Engine::Ref<RewardUIElement> _rewardUIElement;
    void InitializeReward(std::int32_t rewardId, std::int32_t offerId) override;
};

ENGINE_TYPE(ConcreteRewardUIElement, "ConcreteRewardUIElement").Base<AbstractRewardsUIElement>();
ENGINE_TYPE(SingleRewardUIElement, "SingleRewardUIElement").Base<AbstractRewardsUIElement>();
