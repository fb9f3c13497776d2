#pragma once
// Forwards a ScriptableEventVector2 event asset (payload: a two-dimensional vector) to its wired response `Event`.
#include "CommonCode/Scriptable/ScriptableEvents/EventListener.h"
#include "CommonCode/Scriptable/ScriptableEvents/ScriptableEventVector2.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::ScriptableEvents {

class EventListenerVector2
    : public EventListener<Engine::Vector2, ScriptableEventVector2, Engine::ResponseList<Engine::Vector2>> {};
ENGINE_TYPE(EventListenerVector2, "Effects.ScriptableEvents.EventListenerVector2");

}  // namespace Effects::ScriptableEvents
