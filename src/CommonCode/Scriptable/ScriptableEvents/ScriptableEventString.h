#pragma once
// An event asset whose payload is a text.
#include <string>

#include "CommonCode/Scriptable/ScriptableEvents/ScriptableEvent.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::ScriptableEvents {

class ScriptableEventString : public ScriptableEvent<std::string> {
public:
    ENGINE_SETTINGS_ASSET(ScriptableEventString)
    using ScriptableEvent::ScriptableEvent;
};
ENGINE_TYPE(ScriptableEventString, "Effects.ScriptableEvents.ScriptableEventString");

}  // namespace Effects::ScriptableEvents
