#pragma once
// Raises its event asset on its first frame, and again on each `Execute()` (for wiring).
#include <memory>

#include "CommonCode/Scriptable/ScriptableEvents/ScriptableEvent.h"
#include "engine/core/Component.h"

namespace SciptableObjects::ScriptableEvents {

class EventExecutor : public Engine::Component {
public:
    void OnStart() override { Execute(); }
    // Nothing without an event asset.
    void Execute();

    std::shared_ptr<Effects::ScriptableEvents::ScriptableEvent<>> scriptableEvent;
};

}  // namespace SciptableObjects::ScriptableEvents
