#pragma once
// Something with in-conditions (may it run) and out-conditions (has it ended).
#include <memory>
#include <vector>

#include "CommonCode/Portable/StateMachine/Conditions/ScriptableCondition.h"

namespace Portable::StateMachine {

using ConditionList = std::vector<std::shared_ptr<Conditions::ScriptableCondition>>;

class IConditionsHandler {
public:
    virtual ~IConditionsHandler() = default;
    virtual const ConditionList& InConditions() const = 0;
    virtual const ConditionList& OutConditions() const = 0;
};

}  // namespace Portable::StateMachine
