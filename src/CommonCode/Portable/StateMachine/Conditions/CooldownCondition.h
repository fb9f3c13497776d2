#pragma once
// Active while the scaled game time is strictly past `timer`; firing it sets `timer` to the game time
// plus `delay`. So a cooldown among a state's in-conditions keeps the state from being chosen again
// until `delay` seconds after it was entered. Game time stands still at time scale 0.
#include "CommonCode/Portable/StateMachine/Conditions/ScriptableCondition.h"

namespace Portable::StateMachine::Conditions {

class CooldownCondition : public ScriptableCondition {
public:
    ENGINE_SETTINGS_ASSET(CooldownCondition)
    using ScriptableCondition::ScriptableCondition;

    bool IsActive() override;
    void Invoke() override;

    // Game time (seconds) at which the running cooldown ends.
    float timer = 0.0f;
    // Seconds.
    float delay = 1.0f;
};

}  // namespace Portable::StateMachine::Conditions
