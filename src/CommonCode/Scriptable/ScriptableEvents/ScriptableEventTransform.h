#pragma once
// An event asset whose payload is a scene object's transform.
#include "CommonCode/Scriptable/ScriptableEvents/ScriptableEvent.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::ScriptableEvents {

class ScriptableEventTransform : public ScriptableEvent<Engine::Transform*> {
public:
    ENGINE_SETTINGS_ASSET(ScriptableEventTransform)
    using ScriptableEvent::ScriptableEvent;
};
ENGINE_TYPE(ScriptableEventTransform, "Effects.ScriptableEvents.ScriptableEventTransform");

}  // namespace Effects::ScriptableEvents
