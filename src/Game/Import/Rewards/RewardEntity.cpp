/*
 * Handles price changes of a reward record and fills a new record from its configuration row and
 * the matching item rows.
 */
#include "Game/Import/Rewards/RewardEntity.h"

void RewardEntity::SetPrice(const Engine::Decimal& price) {
    if (price == price_) return;
    // Stored before raising, so a handler that calls Price() reads the new value.
    price_ = price;
    onChangePrice_.Raise(price_);
}

RewardEntity::RewardBuilder::RewardBuilder(
    const RewardConfig& config, const std::vector<std::shared_ptr<Scripts::Rewards::RewardItem>>& rewardItems)
    : entity_(std::make_shared<::RewardEntity>()) {
    entity_->rewardId_ = config.RewardId;
    entity_->purchaseId_ = config.PurchaseId;
    for (const auto& item : rewardItems)
        if (item && item->RewardId == config.RewardId) entity_->items_.push_back(*item);
}
