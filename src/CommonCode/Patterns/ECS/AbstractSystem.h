#pragma once
// An entity system: a scene component with five steps, all empty here, that its runner
// (`SystemsManager`) and its own enable state call.
//
// 1. `Subscribe()`: when the system is enabled.       2. `Unsubscribe()`: when it is disabled.
// 3. `Initialize()`: once, when the runner is created. 4. `OnEntityCreate(entity)`: for every entity
// the registry announces while the runner listens.     5. `Run()`: once per frame, by the runner,
// enabled or not.
// The runner's `Initialize()` pass and a system's `Subscribe()` have no fixed order between them: a
// system relies in neither on the other having run. `OnFrame()` is the engine's own per-frame hook,
// called only while the system is enabled, at class order -99 like the runner; a system that
// overrides it calls this base.
#include "engine/core/Component.h"

namespace Patterns::ECS {

class GameEntity;

class AbstractSystem : public Engine::Component {
public:
    static constexpr int ExecutionOrder = -99;

    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    virtual void Initialize() {}
    virtual void OnEntityCreate(GameEntity* /*entity*/) {}
    virtual void Run() {}

    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }
    void OnFrame() override {}
};

}  // namespace Patterns::ECS
