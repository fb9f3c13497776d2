/*
 * Carries a reward id and an amount from the sender to the bus; both are set in the constructor
 * and have no setters, so receivers read what was sent.
 */
#pragma once
// Bus message: grant reward RewardId Amount times (RewardsController answers it).
#include <cstdint>

#include "Architecture/EventManager/IEventData.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Scripts::Rewards::Events {

class RewardEvent : public Architecture::EventManager::IEventData {
public:
    // Values are kept as given: an amount of 0 or below reaches the receiver unchanged.
    RewardEvent(std::int32_t rewardId, std::int32_t amount) : rewardId_(rewardId), amount_(amount) {}
    std::int32_t RewardId() const { return rewardId_; }
    std::int32_t Amount() const { return amount_; }

private:
    std::int32_t rewardId_;
    std::int32_t amount_;
};

ENGINE_TYPE(RewardEvent, "Patterns.Scripts.Rewards.Events.RewardEvent")
    .Implements<Architecture::EventManager::IEventData>();

}  // namespace Patterns::Scripts::Rewards::Events
