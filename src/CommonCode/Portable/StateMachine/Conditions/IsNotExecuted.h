#pragma once
// A one-shot: active until fired once, never again for that owner (each owner's tree holds its own
// clone). As an in-condition it makes a state that can be entered once per owner.
#include "CommonCode/Portable/StateMachine/Conditions/ScriptableCondition.h"

namespace Portable::StateMachine::Conditions {

class IsNotExecuted : public ScriptableCondition {
public:
    ENGINE_SETTINGS_ASSET(IsNotExecuted)
    using ScriptableCondition::ScriptableCondition;

    bool IsActive() override { return !state; }
    void Invoke() override { state = true; }

    bool state = false;
};

}  // namespace Portable::StateMachine::Conditions
