#pragma once
// The daily bonus's state: the slot's record (handed over by the persistence driver whenever a slot's
// database opens or a played slot loads) and the seven-day cycle over the shop rows 9000..9006.
//
// - GetBalance(day): the first grant row of shop item 9000 + day; none logs the warning "Rewards
//   Balance Not Found. day: " + day.
// - PendingRewardBalance(): GetBalance((TakenRewardsCount + 1) mod 7).
// - TimeToNextReward(): LastRewardTime + 1 day - the game clock.
// - CheckNextDayReward(): when that is not positive and nothing waits, one more reward is available
//   (at most one waits; missed days are not made up).
// - IncreaseTakenRewards(): LastRewardTime = today's date (game clock), one more taken, the record
//   written into the slot's open transaction.
// - IsRewardTaken(day): (TakenRewardsCount mod 7) >= day; a negative count gives a negative remainder.
// The record is also written when the model is disabled.
#include <cstdint>
#include <memory>

#include "Architecture/Core/Model/ModelMono.h"
#include "Architecture/Providers/State/IDataHandler.h"
#include "Game/Shop/ShopBalance.h"
#include "Systems/DailyBonus/DailyBonusData.h"
#include "engine/events/Event.h"
#include "engine/text/DateTime.h"

namespace Services::DailyBonus {

class DailyBonusModel : public Architecture::Core::Model::ModelMono,
                        public Architecture::State::Providers::IDataHandler<DailyBonusData> {
public:
    static constexpr const char* BalanceKey = "day";
    static constexpr int RewardsDays = 7;
    static constexpr std::int32_t FirstShopId = 9000;

    std::shared_ptr<DailyBonusData> Data(Architecture::State::Providers::DataTag<DailyBonusData> = {}) const override {
        return data_;
    }
    void InjectData(std::shared_ptr<DailyBonusData> data) override {
        data_ = data ? std::move(data) : std::make_shared<DailyBonusData>();
    }
    void StateUpdated() override {}

    std::shared_ptr<ShopBalance> GetBalance(int day) const;
    std::shared_ptr<ShopBalance> PendingRewardBalance() const;
    bool IsNextRewardAvailable() const;
    Engine::TimeSpan TimeToNextReward() const;
    void CheckNextDayReward();
    void IncreaseTakenRewards();
    bool IsRewardTaken(int day) const;
    // Writes the record through the current persistence driver.
    void Write();

    void OnDisable() override { Write(); }

    // Kept for the record contract; never raised.
    Engine::Event<> OnSerialize;

private:
    std::shared_ptr<DailyBonusData> data_ = std::make_shared<DailyBonusData>();
};

}  // namespace Services::DailyBonus

ENGINE_TYPE_AS(ServicesDailyBonusDailyBonusModel, Services::DailyBonus::DailyBonusModel,
               "Services.DailyBonus.DailyBonusModel")
    .Base<Architecture::Core::Model::ModelMono>();
