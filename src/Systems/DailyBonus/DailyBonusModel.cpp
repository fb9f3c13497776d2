/*
 * Derives the due day and its shop row from two counters and one date. data_ is never null, since
 * InjectData replaces null with a new record, so the methods read it unchecked.
 */
#include "Systems/DailyBonus/DailyBonusModel.h"

#include "Game/Shop/ShopModel.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/log/Debug.h"

namespace Services::DailyBonus {

std::shared_ptr<ShopBalance> DailyBonusModel::GetBalance(int day) const {
    ShopPivot pivot;
    pivot.ShopId = FirstShopId + day;
    const auto rows = ShopModel().GetBalance(pivot);
    if (rows.empty() || !rows.front()) {
        Engine::Debug::LogWarning("Rewards Balance Not Found. day: " + std::to_string(day), this);
        return nullptr;
    }
    return rows.front();
}

std::shared_ptr<ShopBalance> DailyBonusModel::PendingRewardBalance() const {
    // A new record gives (-1 + 1) % 7 = 0, row 9000; a count of 6 wraps to day 0 again.
    return GetBalance((data_->TakenRewardsCount + 1) % RewardsDays);
}

bool DailyBonusModel::IsNextRewardAvailable() const { return data_->TakenRewardsCount < data_->RewardAvailableCount; }

Engine::TimeSpan DailyBonusModel::TimeToNextReward() const {
    const Engine::DateTime last(data_->LastRewardTime);
    return last.AddDays(1) - Systems::TimeManager::TimeManager::RuntimeTime();
}

void DailyBonusModel::CheckNextDayReward() {
    if (TimeToNextReward().Ticks() <= 0 && !IsNextRewardAvailable()) ++data_->RewardAvailableCount;
}

void DailyBonusModel::IncreaseTakenRewards() {
    // Only the date is kept, so after a take at 23:00 the next reward is due an hour later, at
    // midnight.
    data_->LastRewardTime = Systems::TimeManager::TimeManager::RuntimeTime().Date().Ticks();
    ++data_->TakenRewardsCount;
    Write();
}

// Count 6 marks days 0 to 6; count 7 gives remainder 0 and marks day 0 alone.
bool DailyBonusModel::IsRewardTaken(int day) const { return data_->TakenRewardsCount % RewardsDays >= day; }

void DailyBonusModel::Write() { Serialize(); }

}  // namespace Services::DailyBonus
