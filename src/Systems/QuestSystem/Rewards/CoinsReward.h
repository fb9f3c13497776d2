#pragma once
// Coins: the amount goes into the "HARD" wallet (which ignores amounts below 1).
#include <cstdint>
#include <string>

#include "Systems/QuestSystem/Rewards/RewardItem.h"

namespace Systems::QuestSystem::Rewards {

class CoinsReward : public RewardItem {
public:
    static inline const std::string LOCALIZATION_KEY = "Rewards.Coins";
    static inline const std::string SPRITE_NAME = "Coins";

    explicit CoinsReward(std::int32_t amount);

    std::string GetInfo() const override { return std::to_string(amount_); }
    std::string GetSprite() const override { return SPRITE_NAME; }
    void ApplyReward() override;

private:
    std::int32_t amount_;
};

}  // namespace Systems::QuestSystem::Rewards
