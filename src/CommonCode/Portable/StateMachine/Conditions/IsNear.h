#pragma once
// Active when the straight-line distance between the bound component's position and the provider's
// point is below `Distance` (strictly: `Distance` 0 is never active). Not active without a bound
// component or without a point provider. Firing it does nothing.
#include <memory>

#include "CommonCode/Portable/StateMachine/Conditions/ScriptableCondition.h"
#include "CommonCode/Portable/StateMachine/DataProviders/IWrap.h"
#include "CommonCode/Portable/StateMachine/DataProviders/ScriptableData.h"
#include "engine/math/Vector3.h"

namespace Portable::StateMachine::Conditions {

class IsNear : public ScriptableCondition {
public:
    ENGINE_SETTINGS_ASSET(IsNear)
    using ScriptableCondition::ScriptableCondition;

    bool IsActive() override;
    void Invoke() override {}
    // The provider as a point provider, or none.
    DataProviders::IWrap<Engine::Vector3>* Wrapped() const;

    std::shared_ptr<DataProviders::ScriptableData> TargetProvider;
    float Distance = 0.0f;
};

}  // namespace Portable::StateMachine::Conditions
