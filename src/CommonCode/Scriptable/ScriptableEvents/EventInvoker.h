#pragma once
// Turns lifecycle moments of its scene object into wired calls: `OnStartEvent` on the first frame,
// `OnEnableEvent` when enabled, `OnDisableEvent` when disabled, `OnDestroyEvent` when destroyed.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Effects::ScriptableEvents {

class EventInvoker : public Engine::Component {
public:
    void OnStart() override { OnStartEvent.Invoke(); }
    void OnEnable() override { OnEnableEvent.Invoke(); }
    void OnDisable() override { OnDisableEvent.Invoke(); }
    void OnDestroyed() override { OnDestroyEvent.Invoke(); }

    Engine::ResponseList<> OnStartEvent;
    Engine::ResponseList<> OnEnableEvent;
    Engine::ResponseList<> OnDisableEvent;
    Engine::ResponseList<> OnDestroyEvent;
};

}  // namespace Effects::ScriptableEvents
