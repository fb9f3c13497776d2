#pragma once
// An event asset whose payload is a three-dimensional vector.
#include "CommonCode/Scriptable/ScriptableEvents/ScriptableEvent.h"
#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::ScriptableEvents {

class ScriptableEventVector3 : public ScriptableEvent<Engine::Vector3> {
public:
    ENGINE_SETTINGS_ASSET(ScriptableEventVector3)
    using ScriptableEvent::ScriptableEvent;
};
ENGINE_TYPE(ScriptableEventVector3, "Effects.ScriptableEvents.ScriptableEventVector3");

}  // namespace Effects::ScriptableEvents
