#pragma once
// Forwards a IntScriptableEvent event asset (payload: an integer) to its wired response `Event`.
#include "CommonCode/Scriptable/ScriptableEvents/EventListener.h"
#include "CommonCode/Scriptable/ScriptableEvents/IntScriptableEvent.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::ScriptableEvents {

class IntEventListener : public EventListener<std::int32_t, IntScriptableEvent, Engine::ResponseList<std::int32_t>> {};
ENGINE_TYPE(IntEventListener, "Effects.ScriptableEvents.IntEventListener");

}  // namespace Effects::ScriptableEvents
