#pragma once
// A cooldown whose length is spread at random on each firing: `delay` x (1 + `SpreadPercents` x
// (2r - 1)), r uniform in [0, 1] from the engine's random source. `SpreadPercents` is a fraction: 0.2
// spreads the delay between 0.8 and 1.2 times `delay`; 0 is the plain cooldown.
#include "CommonCode/Portable/StateMachine/Conditions/CooldownCondition.h"

namespace Portable::StateMachine::Conditions {

class RandomCooldownCondition : public CooldownCondition {
public:
    ENGINE_SETTINGS_ASSET(RandomCooldownCondition)
    using CooldownCondition::CooldownCondition;

    void Invoke() override;

    float SpreadPercents = 0.0f;
};

}  // namespace Portable::StateMachine::Conditions
