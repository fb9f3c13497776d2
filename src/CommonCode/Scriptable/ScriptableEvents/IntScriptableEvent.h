#pragma once
// An event asset whose payload is a 32-bit integer; `Invoke(float)` truncates toward zero (2.9 gives 2,
// -2.9 gives -2) and raises the integer form.
#include <cstdint>

#include "CommonCode/Scriptable/ScriptableEvents/ScriptableEvent.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::ScriptableEvents {

class IntScriptableEvent : public ScriptableEvent<std::int32_t> {
public:
    ENGINE_SETTINGS_ASSET(IntScriptableEvent)
    using ScriptableEvent::Invoke;
    using ScriptableEvent::ScriptableEvent;

    // Not a number counts as 0; values beyond the integer range are held at its ends.
    void Invoke(float data) { Invoke(Truncate(data)); }
    static std::int32_t Truncate(float value);
};
ENGINE_TYPE(IntScriptableEvent, "Effects.ScriptableEvents.IntScriptableEvent");

}  // namespace Effects::ScriptableEvents
