#pragma once
// One row of the configuration table "RewardConfig": a reward's key, kind, payment and store product.
// PurchaseId: the store product whose catalogue price the reward takes; empty: none; "%dynamic%": the
// price is decided elsewhere (price -1, currency text "0-0-0").
#include <cstdint>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "Game/Import/Rewards/RewardEnums.h"
#include "engine/types/TypeRegistry.h"

struct RewardConfig {
    std::int32_t RewardId = 0;
    CurrencyType Currency = CurrencyType::Real;
    ::RewardType RewardType = ::RewardType::PACK;
    // Fraction taken off the undiscounted price, 0 to below 1.
    float Discount = 0.0f;
    std::string PurchaseId;
    // Carried along; nothing reads them.
    std::string Sprite;
    std::string GameObject;
    std::string NameKey;
};

ENGINE_TYPE(RewardConfig, "RewardConfig")
    .Attribute(Packages::SQLiteDatabase::TableAttribute{"RewardConfig"})
    .Field("RewardId", &RewardConfig::RewardId)
    .Field("Currency", &RewardConfig::Currency)
    .Field("RewardType", &RewardConfig::RewardType)
    .Field("Discount", &RewardConfig::Discount)
    .Field("PurchaseId", &RewardConfig::PurchaseId)
    .Field("Sprite", &RewardConfig::Sprite)
    .Field("GameObject", &RewardConfig::GameObject)
    .Field("NameKey", &RewardConfig::NameKey);
