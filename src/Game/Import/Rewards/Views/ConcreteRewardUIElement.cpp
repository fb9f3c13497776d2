/*
 * Fills reward elements from the model's item list, after the base call has passed the ids to
 * nested panels.
 */
#include "Game/Import/Rewards/Views/ConcreteRewardUIElement.h"

void ConcreteRewardUIElement::InitializeReward(std::int32_t rewardId, std::int32_t offerId) {
    AbstractRewardsUIElement::InitializeReward(rewardId, offerId);
    auto* model = RewardsModel();
    // Without a model the count is 0, so every element gets hidden.
    const std::size_t items = model ? model->GetItems(rewardId).size() : 0;
    for (std::size_t i = 0; i < _rewardUIElements.size(); ++i) {
        auto* element = _rewardUIElements[i].Get();
        if (!element) continue;
        // With 4 elements and 2 items, elements 0 and 1 are filled and shown, 2 and 3 hidden.
        if (i < items) {
            element->Initialize(rewardId, static_cast<std::int32_t>(i), offerId);
            element->SetActive(true);
        } else {
            element->SetActive(false);
        }
    }
}

void SingleRewardUIElement::InitializeReward(std::int32_t rewardId, std::int32_t offerId) {
    AbstractRewardsUIElement::InitializeReward(rewardId, offerId);
    auto* model = RewardsModel();
    auto* element = _rewardUIElement.Get();
    if (model && element && !model->GetItems(rewardId).empty()) element->Initialize(rewardId, 0, offerId);
}
