/*
 * Gives the inherited timer a new random length at each firing.
 */
#include "CommonCode/Portable/StateMachine/Conditions/RandomCooldownCondition.h"

#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Portable::StateMachine::Conditions {

ENGINE_TYPE(RandomCooldownCondition, "Portable.StateMachine.Conditions.RandomCooldownCondition")
    .Base<CooldownCondition>();

void RandomCooldownCondition::Invoke() {
    const float r = Engine::Random::Value();
    // The factor is 1 at r = 0.5, 1 - SpreadPercents at 0 and 1 + SpreadPercents at 1, so
    // SpreadPercents acts as a fraction of delay.
    timer = Engine::Time::GameTime() + delay * (1.0f + SpreadPercents * (2.0f * r - 1.0f));
}

}  // namespace Portable::StateMachine::Conditions
