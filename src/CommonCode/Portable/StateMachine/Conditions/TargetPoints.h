#pragma once
// Shared by the conditions that test their bound component against a provider's point (IsNear,
// IsOnSight, IsRotated): the provider read as a point provider, and both points at once.
#include <memory>

#include "CommonCode/Portable/StateMachine/DataProviders/IWrap.h"
#include "CommonCode/Portable/StateMachine/DataProviders/ScriptableData.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Portable::StateMachine::Conditions {

// The provider as an `IWrap<Vector3>`, or none when it is missing or of another kind.
DataProviders::IWrap<Engine::Vector3>* WrappedPoint(const std::shared_ptr<DataProviders::ScriptableData>& provider);

// The bound component's position and the provider's point. False (and nothing asked of the provider)
// when no component is bound or the provider is not a point provider: such a condition is not active.
bool TargetPoints(const Engine::Component* own, const std::shared_ptr<DataProviders::ScriptableData>& provider,
                  Engine::Vector3& position, Engine::Vector3& target);

}  // namespace Portable::StateMachine::Conditions
