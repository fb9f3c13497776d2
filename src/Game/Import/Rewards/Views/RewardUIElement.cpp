/*
 * Passes a reward id, an item position and an offer id down a tree of elements, each showing its
 * own aspect of that item. The derived classes call the base Initialize first, so nested elements
 * are set up before the element itself. They then look the item up through ItemAt and stop quietly
 * when there is nothing to show.
 */
#include "Game/Import/Rewards/Views/RewardUIElement.h"

#include "Game/Import/Rewards/Views/RewardsUIElement.h"
#include "engine/log/Debug.h"
#include "engine/text/Invariant.h"

void RewardUIElement::Initialize(std::int32_t rewardsId, std::int32_t rewardId, std::int32_t offerId) {
    for (auto& nested : _rewardUIElements)
        if (auto* element = nested.Get()) element->Initialize(rewardsId, rewardId, offerId);
}

const Scripts::Rewards::RewardItem* RewardUIElement::ItemAt(std::int32_t rewardsId, std::int32_t position) const {
    auto* controller = rewardsController();
    auto* model = controller ? controller->Model() : nullptr;
    if (!model) return nullptr;
    const auto& items = model->GetItems(rewardsId);
    // For a reward with 3 items the valid positions are 0 to 2; position 3 or -1 is logged and
    // gives null. The size is cast to a signed type so that the comparison is signed on both
    // sides.
    if (position < 0 || position >= static_cast<std::int32_t>(items.size())) {
        Engine::Debug::LogError(
            "[RewardUIElement] Reward " + std::to_string(rewardsId) + " has no item " + std::to_string(position), this);
        return nullptr;
    }
    // This points into the list and is not a copy, so callers use it at once and do not keep it.
    return &items[static_cast<std::size_t>(position)];
}

void SpriteRewardUIElement::Initialize(std::int32_t rewardsId, std::int32_t rewardId, std::int32_t offerId) {
    RewardUIElement::Initialize(rewardsId, rewardId, offerId);
    const auto* item = ItemAt(rewardsId, rewardId);
    auto* items = _itemController();
    // The image keeps its current sprite when the item or the item controller is missing.
    if (!item || !items) return;
    auto icon = items->GetItemEntity(item->ItemName).ItemIcon;
    if (auto* image = _image.Get()) image->SetSprite(icon);
}

void UnpackLootboxRewardUIElement::Initialize(std::int32_t rewardsId, std::int32_t rewardId, std::int32_t offerId) {
    RewardUIElement::Initialize(rewardsId, rewardId, offerId);
    const auto* item = ItemAt(rewardsId, rewardId);
    if (!item || item->ActionType != Scripts::Rewards::ActionType::ADD_LOOTBOX) return;
    // For a lootbox the name holds the id of the reward inside: "12" opens reward 12 in the nested
    // panel. A name that does not parse as a number leaves the panel untouched.
    auto contents = Engine::Invariant::ParseInt32(item->ItemName);
    if (!contents) return;
    if (auto* panel = _rewardsUIElement.Get()) panel->InitializeReward(*contents, offerId);
}
