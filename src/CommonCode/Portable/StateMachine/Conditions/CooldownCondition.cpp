/*
 * Compares game time with a stored end time, so nothing has to tick; fired at 10 with delay 1, it
 * is inactive up to and including 11.
 */
#include "CommonCode/Portable/StateMachine/Conditions/CooldownCondition.h"

#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Portable::StateMachine::Conditions {

ENGINE_TYPE(CooldownCondition, "Portable.StateMachine.Conditions.CooldownCondition").Base<ScriptableCondition>();

bool CooldownCondition::IsActive() { return Engine::Time::GameTime() > timer; }

void CooldownCondition::Invoke() { timer = Engine::Time::GameTime() + delay; }

}  // namespace Portable::StateMachine::Conditions
