#pragma once
// A reward as a quest document holds it; the typed rewards derive from it. `_value` is the raw
// amount (a number, or for items a text "id|count"); IsRewardApplied is written to JSON, never read.
#include <string>

#include "engine/types/AnyValue.h"

namespace Systems::QuestSystem::Rewards {

class RewardItem {
public:
    RewardItem() = default;
    RewardItem(std::string type, Engine::AnyValue value) : RewardType(std::move(type)), _value(std::move(value)) {}
    virtual ~RewardItem() = default;

    std::string RewardType;

    virtual std::string GetInfo() const { return "dummy info"; }
    virtual Engine::AnyValue GetValue() const { return _value; }
    virtual std::string GetSprite() const { return {}; }
    virtual void ApplyReward() {}

    bool IsRewardApplied() const { return isRewardApplied_; }

protected:
    void SetIsRewardApplied(bool v) { isRewardApplied_ = v; }

    Engine::AnyValue _value;

private:
    friend struct RewardItemRegistration;
    bool isRewardApplied_ = false;
};

}  // namespace Systems::QuestSystem::Rewards
