#pragma once
// An event asset whose payload is a float (the stamina fraction, a progress, for example).
#include "CommonCode/Scriptable/ScriptableEvents/ScriptableEvent.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::ScriptableEvents {

class FloatScriptableEvent : public ScriptableEvent<float> {
public:
    ENGINE_SETTINGS_ASSET(FloatScriptableEvent)
    using ScriptableEvent::ScriptableEvent;
};
ENGINE_TYPE(FloatScriptableEvent, "Effects.ScriptableEvents.FloatScriptableEvent");

}  // namespace Effects::ScriptableEvents
