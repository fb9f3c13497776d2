#pragma once
// One row of the configuration table "RewardsTable": an item of a reward with its amount, rarity and
// the action granting it performs. For ADD_LOOTBOX rows, ItemName is the decimal RewardId of the
// reward that holds the lootbox's contents.
#include <cstdint>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "Game/Import/Rewards/IWeighted.h"
#include "Game/Import/Rewards/RewardEnums.h"
#include "engine/types/TypeRegistry.h"

namespace Scripts::Rewards {

struct RewardItem : IWeighted {
    std::int32_t RewardId = 0;
    std::string ItemName;
    std::int32_t Count = 0;
    float Chance = 0.0f;
    ::Rare Rare = ::Rare::Grey;
    Scripts::Rewards::ActionType ActionType = Scripts::Rewards::ActionType::NONE;
    bool IsNotifiable = false;

    float Weight() const override { return Chance; }
};

ENGINE_TYPE(RewardItem, "Scripts.Rewards.RewardItem")
    .Attribute(Packages::SQLiteDatabase::TableAttribute{"RewardsTable"})
    .Field("RewardId", &RewardItem::RewardId)
    .Field("ItemName", &RewardItem::ItemName)
    .Field("Count", &RewardItem::Count)
    .Field("Chance", &RewardItem::Chance)
    .Field("Rare", &RewardItem::Rare)
    .Field("ActionType", &RewardItem::ActionType)
    .Field("IsNotifiable", &RewardItem::IsNotifiable);

}  // namespace Scripts::Rewards
