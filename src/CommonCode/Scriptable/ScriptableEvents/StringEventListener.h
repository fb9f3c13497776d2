#pragma once
// Forwards a ScriptableEventString event asset (payload: a text) to its wired response `Event`.
#include "CommonCode/Scriptable/ScriptableEvents/EventListener.h"
#include "CommonCode/Scriptable/ScriptableEvents/ScriptableEventString.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::ScriptableEvents {

class StringEventListener
    : public EventListener<std::string, ScriptableEventString, Engine::ResponseList<std::string>> {};
ENGINE_TYPE(StringEventListener, "Effects.ScriptableEvents.StringEventListener");

}  // namespace Effects::ScriptableEvents
