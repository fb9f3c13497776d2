/*
 * Only registers the component's type; the lifecycle forwarding sits inline in the header.
 */
#include "CommonCode/Scriptable/ScriptableEvents/EventInvoker.h"

#include "engine/types/TypeRegistry.h"

namespace Effects::ScriptableEvents {

ENGINE_TYPE(EventInvoker, "Effects.ScriptableEvents.EventInvoker");

}  // namespace Effects::ScriptableEvents
