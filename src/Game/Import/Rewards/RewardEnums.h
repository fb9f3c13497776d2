#pragma once
// The enumerations of reward rows. Rarity names ("Grey" .. "Red") are matched as text against sprite
// names and RareColor rows, so they are spelled exactly so.
#include <cstdint>
#include <string>

#include "engine/types/TypeRegistry.h"

enum class RewardType : std::int32_t { PACK = 0, LOOTBOX = 1 };
enum class CurrencyType : std::int32_t { Real = 0, Ads = 1, Gold = 2, Free = 3 };
// Higher is rarer.
enum class Rare : std::int32_t { Grey = 0, Green = 1, Blue = 2, Purple = 3, Red = 4 };

ENGINE_ENUM(RewardType, "RewardType", PACK, LOOTBOX);
ENGINE_ENUM(CurrencyType, "CurrencyType", Real, Ads, Gold, Free);
ENGINE_ENUM(Rare, "Rare", Grey, Green, Blue, Purple, Red);

namespace Scripts::Rewards {

// What granting one reward item does (RewardsController says which values it accepts).
enum class ActionType : std::int32_t {
    NONE = 0,
    ADD_ITEM = 1,
    ADD_GOLD = 2,
    REMOVE_ADS = 3,
    CRAFT_ADD_SELECTED_ITEM = 4,
    CRAFT_FORCE_START = 5,
    ADD_EXP_TIME = 6,
    ADD_ENERGY = 7,
    ADD_ENERGY_TIME = 8,
    ADD_REVIVAL_KIT = 9,
    ADD_LOOTBOX = 10,
    ADD_PROVISION = 11,
    ADD_PREMIUM = 12,
    ADD_ITEM_TO_INVENTORY = 13,
    DISABLE_AD = 14,
    ADD_PREMIUM_MINUTES = 15,
    ADD_BATTLEPASS_LEVEL = 16,
    ADD_BATTLEPASS_EXPERIENCE = 17,
    BATTLEPASS_PREMIUM = 18,
};

ENGINE_ENUM(ActionType, "Scripts.Rewards.ActionType", NONE, ADD_ITEM, ADD_GOLD, REMOVE_ADS, CRAFT_ADD_SELECTED_ITEM,
            CRAFT_FORCE_START, ADD_EXP_TIME, ADD_ENERGY, ADD_ENERGY_TIME, ADD_REVIVAL_KIT, ADD_LOOTBOX, ADD_PROVISION,
            ADD_PREMIUM, ADD_ITEM_TO_INVENTORY, DISABLE_AD, ADD_PREMIUM_MINUTES, ADD_BATTLEPASS_LEVEL,
            ADD_BATTLEPASS_EXPERIENCE, BATTLEPASS_PREMIUM);

}  // namespace Scripts::Rewards
