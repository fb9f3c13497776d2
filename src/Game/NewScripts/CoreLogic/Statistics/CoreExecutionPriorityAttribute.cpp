/*
 * The constructor stores the priority and then throws, so construction never completes and no
 * object exists to call Priority() on.
 */
#include "Game/NewScripts/CoreLogic/Statistics/CoreExecutionPriorityAttribute.h"

#include "Architecture/Common/Exceptions.h"

namespace Game::NewScripts::CoreLogic {

CoreExecutionPriorityAttribute::CoreExecutionPriorityAttribute(int priority) : priority_(priority) {
    throw Architecture::NotImplementedException("The method or operation is not implemented.");
}

}  // namespace Game::NewScripts::CoreLogic
