#pragma once
// Forwards a FloatScriptableEvent event asset (payload: a float) to its wired response `Event`.
#include "CommonCode/Scriptable/ScriptableEvents/EventListener.h"
#include "CommonCode/Scriptable/ScriptableEvents/FloatScriptableEvent.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::ScriptableEvents {

class FloatEventListener : public EventListener<float, FloatScriptableEvent, Engine::ResponseList<float>> {};
ENGINE_TYPE(FloatEventListener, "Effects.ScriptableEvents.FloatEventListener");

}  // namespace Effects::ScriptableEvents
