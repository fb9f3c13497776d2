#pragma once
// The opposite sense of a cooldown: active while the scaled game time has not passed `Timer`; firing
// it sets `Timer` to the game time plus `Delay`. With `Delay` 0 it is active only while the game time
// is still the moment it was fired.
#include "CommonCode/Portable/StateMachine/Conditions/ScriptableCondition.h"

namespace Portable::StateMachine::Conditions {

class IsAttackCooldown : public ScriptableCondition {
public:
    ENGINE_SETTINGS_ASSET(IsAttackCooldown)
    using ScriptableCondition::ScriptableCondition;

    bool IsActive() override;
    void Invoke() override;

    // Seconds.
    float Delay = 0.0f;
    // Game time (seconds) until which the cooldown runs.
    float Timer = 0.0f;
};

}  // namespace Portable::StateMachine::Conditions
