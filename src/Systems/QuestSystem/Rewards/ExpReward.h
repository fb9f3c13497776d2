#pragma once
// Experience: the amount goes to the player's level manager (the player must exist).
#include <cstdint>
#include <string>

#include "Systems/QuestSystem/Rewards/RewardItem.h"

namespace Systems::QuestSystem::Rewards {

class ExpReward : public RewardItem {
public:
    static inline const std::string LOCALIZATION_KEY = "Rewards.Exp";
    static inline const std::string SPRITE_NAME = "Experience";

    explicit ExpReward(std::int32_t amount);

    std::string GetInfo() const override { return std::to_string(amount_); }
    std::string GetSprite() const override { return SPRITE_NAME; }
    // Throws when there is no player or no level manager (nothing granted).
    void ApplyReward() override;

private:
    std::int32_t amount_;
};

}  // namespace Systems::QuestSystem::Rewards
