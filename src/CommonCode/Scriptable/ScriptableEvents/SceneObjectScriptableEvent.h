#pragma once
// An event asset whose payload is a scene object.
#include "CommonCode/Scriptable/ScriptableEvents/ScriptableEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::ScriptableEvents {

class SceneObjectScriptableEvent : public ScriptableEvent<Engine::SceneObject*> {
public:
    ENGINE_SETTINGS_ASSET(SceneObjectScriptableEvent)
    using ScriptableEvent::ScriptableEvent;
};
ENGINE_TYPE(SceneObjectScriptableEvent, "Effects.ScriptableEvents.SceneObjectScriptableEvent");

}  // namespace Effects::ScriptableEvents
