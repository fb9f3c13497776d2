#pragma once
// Forwards a ScriptableEventBool event asset (payload: a boolean) to its wired response `Event`.
#include "CommonCode/Scriptable/ScriptableEvents/EventListener.h"
#include "CommonCode/Scriptable/ScriptableEvents/ScriptableEventBool.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::ScriptableEvents {

class BoolEventListener : public EventListener<bool, ScriptableEventBool, Engine::ResponseList<bool>> {};
ENGINE_TYPE(BoolEventListener, "Effects.ScriptableEvents.BoolEventListener");

}  // namespace Effects::ScriptableEvents
