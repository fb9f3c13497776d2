#pragma once
// An event asset whose payload is a two-dimensional vector (the on-screen stick, for example).
#include "CommonCode/Scriptable/ScriptableEvents/ScriptableEvent.h"
#include "engine/math/Vector2.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::ScriptableEvents {

class ScriptableEventVector2 : public ScriptableEvent<Engine::Vector2> {
public:
    ENGINE_SETTINGS_ASSET(ScriptableEventVector2)
    using ScriptableEvent::ScriptableEvent;
};
ENGINE_TYPE(ScriptableEventVector2, "Effects.ScriptableEvents.ScriptableEventVector2");

}  // namespace Effects::ScriptableEvents
