#pragma once
// Active when the bound component's rotation is within 5 degrees (exclusive) of `TargetRotation()`, the
// rotation whose forward axis points from the component to the provider's point with the world's up
// axis as up. The angle between two rotations is twice the arc cosine of their absolute dot product,
// 0 when that dot product is above 0.999999. Not active without a bound component or without a point
// provider. Firing it does nothing.
#include <memory>

#include "CommonCode/Portable/StateMachine/Conditions/ScriptableCondition.h"
#include "CommonCode/Portable/StateMachine/DataProviders/IWrap.h"
#include "CommonCode/Portable/StateMachine/DataProviders/ScriptableData.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Portable::StateMachine::Conditions {

class IsRotated : public ScriptableCondition {
public:
    ENGINE_SETTINGS_ASSET(IsRotated)
    using ScriptableCondition::ScriptableCondition;

    static constexpr float MaxAngle = 5.0f;

    bool IsActive() override;
    void Invoke() override {}
    DataProviders::IWrap<Engine::Vector3>* Wrapped() const;
    // Identity when no component is bound or the provider is not a point provider.
    Engine::Quaternion TargetRotation() const;

    std::shared_ptr<DataProviders::ScriptableData> TargetProvider;
};

}  // namespace Portable::StateMachine::Conditions
