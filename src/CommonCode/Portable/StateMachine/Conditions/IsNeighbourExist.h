#pragma once
// Active when the bound component, read as an INeighbourHandler, has at least one neighbour; not
// active when no such component is bound. `TargetProvider` and `Distance` are settings the test does
// not use. Firing it does nothing.
#include <memory>

#include "CommonCode/Portable/StateMachine/Conditions/Condition.h"
#include "CommonCode/Portable/StateMachine/Conditions/INeighbourHandler.h"
#include "CommonCode/Portable/StateMachine/DataProviders/ScriptableData.h"

namespace Portable::StateMachine::Conditions {

class IsNeighbourExist : public Condition<INeighbourHandler> {
public:
    ENGINE_SETTINGS_ASSET(IsNeighbourExist)
    using Condition::Condition;

    bool IsActive() override;
    void Invoke() override {}

    std::shared_ptr<DataProviders::ScriptableData> TargetProvider;
    float Distance = 0.0f;
};

}  // namespace Portable::StateMachine::Conditions
