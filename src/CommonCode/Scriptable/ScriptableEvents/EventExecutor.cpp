/*
 * Passes each Execute call on to the event asset's Invoke and registers the component under its
 * type name.
 */
#include "CommonCode/Scriptable/ScriptableEvents/EventExecutor.h"

#include "engine/types/TypeRegistry.h"

namespace SciptableObjects::ScriptableEvents {

ENGINE_TYPE(EventExecutor, "SciptableObjects.ScriptableEvents.EventExecutor");

void EventExecutor::Execute() {
    if (scriptableEvent) scriptableEvent->Invoke();
}

}  // namespace SciptableObjects::ScriptableEvents
