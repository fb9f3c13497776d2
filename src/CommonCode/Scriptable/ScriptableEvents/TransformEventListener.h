#pragma once
// Forwards a ScriptableEventTransform event asset (payload: a transform) to its wired response `Event`.
#include "CommonCode/Scriptable/ScriptableEvents/EventListener.h"
#include "CommonCode/Scriptable/ScriptableEvents/ScriptableEventTransform.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::ScriptableEvents {

class TransformEventListener
    : public EventListener<Engine::Transform*, ScriptableEventTransform, Engine::ResponseList<Engine::Transform*>> {};
ENGINE_TYPE(TransformEventListener, "Effects.ScriptableEvents.TransformEventListener");

}  // namespace Effects::ScriptableEvents
