/*
 * Asks the owner afresh on each test and stores no result, so the answer follows the owner's
 * current state.
 */
#include "CommonCode/Portable/StateMachine/Conditions/IsDead.h"

#include "engine/types/TypeRegistry.h"

namespace Portable::StateMachine::Conditions {

ENGINE_TYPE(IsDead, "Portable.StateMachine.Conditions.IsDead").Base<ScriptableCondition>();

bool IsDead::IsActive() {
    IDeathHandler* handler = Entity();
    return handler && handler->IsDead();
}

}  // namespace Portable::StateMachine::Conditions
