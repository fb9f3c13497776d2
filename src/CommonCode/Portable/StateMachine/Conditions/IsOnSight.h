#pragma once
// Line of sight from the bound component to the provider's point, both raised one unit on the world's
// up axis: a ray of at most 100 units against the colliders on the layers of `Mask` (trigger colliders
// as the physics settings say). Active when nothing is hit, or when the hit lies within a squared
// distance of 1 of the raised target (the ray stopped at the target itself). Not active without a
// bound component or without a point provider. Firing it does nothing.
#include <memory>

#include "CommonCode/Portable/StateMachine/Conditions/ScriptableCondition.h"
#include "CommonCode/Portable/StateMachine/DataProviders/IWrap.h"
#include "CommonCode/Portable/StateMachine/DataProviders/ScriptableData.h"
#include "engine/math/Vector3.h"

namespace Portable::StateMachine::Conditions {

class IsOnSight : public ScriptableCondition {
public:
    ENGINE_SETTINGS_ASSET(IsOnSight)
    using ScriptableCondition::ScriptableCondition;

    static constexpr float RayLength = 100.0f;
    // Layers 9, 10 and 11.
    static constexpr int DefaultMask = 3584;

    bool IsActive() override;
    void Invoke() override {}
    DataProviders::IWrap<Engine::Vector3>* Wrapped() const;

    std::shared_ptr<DataProviders::ScriptableData> TargetProvider;
    int Mask = DefaultMask;
};

}  // namespace Portable::StateMachine::Conditions
