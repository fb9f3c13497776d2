#pragma once
// An item stack "id|count" (further pieces ignored) for the player's inventory. What the inventory
// cannot hold is spilled at the player through the drop manager, with a warning: nothing is lost.
#include <cstdint>
#include <string>

#include "Systems/QuestSystem/Rewards/RewardItem.h"

namespace Systems::QuestSystem::Rewards {

class ItemReward : public RewardItem {
public:
    static inline const std::string LOCALIZATION_KEY = "Rewards.Item";
    static inline const std::string SEPARATOR = "|";

    // Throws std::invalid_argument for a text without a second piece or a piece that is not a
    // whole number.
    explicit ItemReward(const std::string& value);

    std::string GetInfo() const override { return std::to_string(_itemCount); }
    // The name of the item's icon, or "" when there is none.
    std::string GetSprite() const override;
    // Throws (granting nothing) without an inventory, or when the stack does not fit and there is
    // no drop manager to spill the rest.
    void ApplyReward() override;

    std::int32_t ItemID() const { return _itemID; }
    std::int32_t ItemCount() const { return _itemCount; }

private:
    std::int32_t _itemID = 0;
    std::int32_t _itemCount = 0;
};

}  // namespace Systems::QuestSystem::Rewards
