/*
 * Compares the component's rotation with the one that would face the provider's point; the test
 * and TargetRotation share Facing, so both mean the same direction.
 */
#include "CommonCode/Portable/StateMachine/Conditions/IsRotated.h"

#include "CommonCode/Portable/StateMachine/Conditions/TargetPoints.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"

namespace Portable::StateMachine::Conditions {

ENGINE_TYPE(IsRotated, "Portable.StateMachine.Conditions.IsRotated").Base<ScriptableCondition>();

namespace {
// Height is kept in the difference: from (0,0,0) to (0,3,3) the facing tilts 45 degrees, so a
// level component is not within MaxAngle.
Engine::Quaternion Facing(const Engine::Vector3& position, const Engine::Vector3& target) {
    return Engine::Quaternion::LookRotation(target - position, Engine::Vector3::Up());
}
}  // namespace

bool IsRotated::IsActive() {
    Engine::Vector3 position, target;
    // Must come before the next line, which dereferences Entity().
    if (!TargetPoints(Entity(), TargetProvider, position, target)) return false;
    return Engine::Quaternion::Angle(Entity()->GetTransform().Rotation(), Facing(position, target)) < MaxAngle;
}

Engine::Quaternion IsRotated::TargetRotation() const {
    Engine::Vector3 position, target;
    if (!TargetPoints(Entity(), TargetProvider, position, target)) return Engine::Quaternion::Identity();
    return Facing(position, target);
}

DataProviders::IWrap<Engine::Vector3>* IsRotated::Wrapped() const { return WrappedPoint(TargetProvider); }

}  // namespace Portable::StateMachine::Conditions
