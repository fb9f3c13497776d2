#pragma once
// The daily bonus's record in the save slot (JSON under "Services.DailyBonus.DailyBonusData"). A
// reward waits exactly when TakenRewardsCount < RewardAvailableCount. A slot without the record reads
// a new one: nothing taken, nothing available yet.
#include <cstdint>
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Services::DailyBonus {

struct DailyBonusData {
    // 100 ns ticks of the game-clock date (midnight) of the last take; 0 before the first.
    std::int64_t LastRewardTime = 0;
    std::int32_t TakenRewardsCount = -1;
    std::int32_t RewardAvailableCount = -1;
};

ENGINE_TYPE(DailyBonusData, "Services.DailyBonus.DailyBonusData")
    .Field("LastRewardTime", &DailyBonusData::LastRewardTime)
    .Field("TakenRewardsCount", &DailyBonusData::TakenRewardsCount)
    .Field("RewardAvailableCount", &DailyBonusData::RewardAvailableCount);

// A day's grant as a plain record; nothing in the game uses it (the model works on shop rows).
struct DailyBonusBalance {
    std::int32_t ShopId = 0;
    std::string ItemName;
    std::int32_t ItemCount = 0;
    std::string ShopKey;
};

// Likewise unused: a take's name.
struct DailyBonus {
    struct TakeEvent {
        std::string Name;
    };
};

}  // namespace Services::DailyBonus
