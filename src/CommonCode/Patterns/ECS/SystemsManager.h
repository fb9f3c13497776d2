#pragma once
// The runner of the entity systems: one ordered array (`_systems`, scene data) is the only order of
// every pass.
//
// - At creation: `Instance()` becomes this runner, then `InitializeSystems()`: each system's
//   `Initialize()`.
// - Every frame (class order -99, before components of default order): `UpdateSystems()`: each
//   system's `Run()`. Whether a system is enabled is not looked at: a disabled system is run too.
// - While enabled it follows `_entityManager->OnEntityAdded()` (the registry set in the scene, not
//   `EntityManager::Instance()`) with `OnEntityCreate(entity)`: each system's `OnEntityCreate(entity)`.
//   Entities announced while it is disabled never reach the systems; nothing is replayed.
// - An exception thrown by a system ends that pass (the systems after it are not called in it); the
//   runner logs it at exception level with the system's class and the step, and it goes no further:
//   the next frame runs every system again, and an entity's creation goes on after a throwing
//   `OnEntityCreate`. An entry whose system was destroyed is skipped.
// - `Instance()` is none once the runner's scene is unloaded; the next scene's runner replaces it.
#include <cstddef>
#include <vector>

#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Patterns::ECS {

class SystemsManager : public Engine::Component {
public:
    static constexpr int ExecutionOrder = -99;

    static SystemsManager* Instance();

    // The first system in the array that is a T (T or derived), else none.
    template <class T>
    T* GetSystem() const {
        for (auto& system : _systems)
            if (auto* t = dynamic_cast<T*>(system.Get())) return t;
        return nullptr;
    }

    void InitializeSystems();
    void UpdateSystems();
    void OnEntityCreate(GameEntity* entity);
    // Authoring action: the array becomes every system on the runner's own object, in component order.
    void Collect();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    // Scene data.
    Engine::Ref<EntityManager> _entityManager;
    std::vector<Engine::Ref<AbstractSystem>> _systems;

private:
    static inline Engine::Ref<SystemsManager> instance_;
    template <class Step>
    void RunPass(const char* stepName, Step&& step);

    Engine::Ref<EntityManager> subscribedTo_;
    Engine::EventToken added_;
};

}  // namespace Patterns::ECS
