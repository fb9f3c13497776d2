/*
 * Keeps a cooldown as one end time compared with the clock, so nothing ticks.
 */
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/CooldownCondition.h"

#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Modularity::ScriptableModularSystem {

ENGINE_TYPE(CooldownCondition, "Patterns.Modularity.ScriptableModularSystem.CooldownCondition");

bool CooldownCondition::IsActive() const { return Engine::Time::GameTime() > _timer; }

// Invoking early restarts the wait: with delay 2, calls at 10 and 11 end it at 13.
void CooldownCondition::Invoke() { _timer = Engine::Time::GameTime() + _delay; }

}  // namespace Patterns::Modularity::ScriptableModularSystem
