#pragma once
// Active when the bound component, read as an IDeathHandler, reports itself dead; not active when no
// such component is bound. Firing it does nothing.
#include "CommonCode/Portable/StateMachine/Conditions/Condition.h"
#include "CommonCode/Portable/StateMachine/Conditions/IDeathHandler.h"

namespace Portable::StateMachine::Conditions {

class IsDead : public Condition<IDeathHandler> {
public:
    ENGINE_SETTINGS_ASSET(IsDead)
    using Condition::Condition;

    bool IsActive() override;
    void Invoke() override {}
};

}  // namespace Portable::StateMachine::Conditions
