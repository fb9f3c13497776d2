/*
 * Measures the distance afresh on each test, with TargetPoints supplying both ends and deciding
 * whether there is anything to measure.
 */
#include "CommonCode/Portable/StateMachine/Conditions/IsNear.h"

#include "CommonCode/Portable/StateMachine/Conditions/TargetPoints.h"
#include "engine/types/TypeRegistry.h"

namespace Portable::StateMachine::Conditions {

ENGINE_TYPE(IsNear, "Portable.StateMachine.Conditions.IsNear").Base<ScriptableCondition>();

bool IsNear::IsActive() {
    Engine::Vector3 position, target;
    if (!TargetPoints(Entity(), TargetProvider, position, target)) return false;
    // With Distance 5, points (0,0,0) and (3,0,4) are exactly 5 apart, so the condition is not
    // active.
    return Engine::Vector3::Distance(position, target) < Distance;
}

DataProviders::IWrap<Engine::Vector3>* IsNear::Wrapped() const { return WrappedPoint(TargetProvider); }

}  // namespace Portable::StateMachine::Conditions
