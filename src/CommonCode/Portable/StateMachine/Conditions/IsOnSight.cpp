/*
 * Casts one ray per test between the points TargetPoints supplies and judges sight by where the
 * ray first hits.
 */
#include "CommonCode/Portable/StateMachine/Conditions/IsOnSight.h"

#include "CommonCode/Portable/StateMachine/Conditions/TargetPoints.h"
#include "engine/physics/Physics.h"
#include "engine/types/TypeRegistry.h"

namespace Portable::StateMachine::Conditions {

ENGINE_TYPE(IsOnSight, "Portable.StateMachine.Conditions.IsOnSight").Base<ScriptableCondition>();

bool IsOnSight::IsActive() {
    Engine::Vector3 position, target;
    if (!TargetPoints(Entity(), TargetProvider, position, target)) return false;
    // Raised before the direction is taken, so that the ray runs parallel to the line between the
    // unraised points.
    target += Engine::Vector3::Up();
    const Engine::Vector3 origin = position + Engine::Vector3::Up();
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(origin, target - origin, hit, RayLength, Mask)) return true;
    // A hit 0.5 units from the raised target gives 0.25 and counts as sight; one 2 units away
    // gives 4 and blocks it.
    return (hit.point - target).SqrMagnitude() < 1.0f;
}

DataProviders::IWrap<Engine::Vector3>* IsOnSight::Wrapped() const { return WrappedPoint(TargetProvider); }

}  // namespace Portable::StateMachine::Conditions
