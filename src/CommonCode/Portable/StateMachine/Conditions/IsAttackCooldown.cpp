/*
 * Holds an end time that Invoke sets and IsActive compares with game time; fired at 10 with Delay
 * 2, it is active up to and including 12.
 */
#include "CommonCode/Portable/StateMachine/Conditions/IsAttackCooldown.h"

#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Portable::StateMachine::Conditions {

ENGINE_TYPE(IsAttackCooldown, "Portable.StateMachine.Conditions.IsAttackCooldown").Base<ScriptableCondition>();

bool IsAttackCooldown::IsActive() { return Engine::Time::GameTime() <= Timer; }

void IsAttackCooldown::Invoke() { Timer = Engine::Time::GameTime() + Delay; }

}  // namespace Portable::StateMachine::Conditions
