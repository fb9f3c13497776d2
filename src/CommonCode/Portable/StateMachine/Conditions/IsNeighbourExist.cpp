/*
 * Looks only at whether the owner's neighbour list is empty, so an entry whose transform is
 * already gone still counts as long as it stays listed.
 */
#include "CommonCode/Portable/StateMachine/Conditions/IsNeighbourExist.h"

#include "engine/types/TypeRegistry.h"

namespace Portable::StateMachine::Conditions {

ENGINE_TYPE(IsNeighbourExist, "Portable.StateMachine.Conditions.IsNeighbourExist").Base<ScriptableCondition>();

bool IsNeighbourExist::IsActive() {
    INeighbourHandler* handler = Entity();
    return handler && !handler->Neighbour().empty();
}

}  // namespace Portable::StateMachine::Conditions
