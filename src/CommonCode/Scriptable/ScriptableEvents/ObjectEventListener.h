#pragma once
// Forwards a ObjectScriptableEvent event asset (payload: any engine object) to its wired response `Event`.
#include "CommonCode/Scriptable/ScriptableEvents/EventListener.h"
#include "CommonCode/Scriptable/ScriptableEvents/ObjectScriptableEvent.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::ScriptableEvents {

class ObjectEventListener
    : public EventListener<Engine::Object*, ObjectScriptableEvent, Engine::ResponseList<Engine::Object*>> {};
ENGINE_TYPE(ObjectEventListener, "Effects.ScriptableEvents.ObjectEventListener");

}  // namespace Effects::ScriptableEvents
