#pragma once
// An event asset whose payload is a boolean (the day/night flag, for example).
#include "CommonCode/Scriptable/ScriptableEvents/ScriptableEvent.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::ScriptableEvents {

class ScriptableEventBool : public ScriptableEvent<bool> {
public:
    ENGINE_SETTINGS_ASSET(ScriptableEventBool)
    using ScriptableEvent::ScriptableEvent;
};
ENGINE_TYPE(ScriptableEventBool, "Effects.ScriptableEvents.ScriptableEventBool");

}  // namespace Effects::ScriptableEvents
