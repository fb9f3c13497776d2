#pragma once
// An event asset whose payload is any engine object.
#include "CommonCode/Scriptable/ScriptableEvents/ScriptableEvent.h"
#include "engine/core/Object.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::ScriptableEvents {

class ObjectScriptableEvent : public ScriptableEvent<Engine::Object*> {
public:
    ENGINE_SETTINGS_ASSET(ObjectScriptableEvent)
    using ScriptableEvent::ScriptableEvent;
};
ENGINE_TYPE(ObjectScriptableEvent, "Effects.ScriptableEvents.ObjectScriptableEvent");

}  // namespace Effects::ScriptableEvents
