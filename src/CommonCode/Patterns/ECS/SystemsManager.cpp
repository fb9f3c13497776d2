/*
 * Drives the entity systems by sending each kind of call through one shared loop, RunPass.
 * Creation triggers the Initialize pass, each frame the Run pass, and the registry's added event
 * the OnEntityCreate pass. The loop catches what a system throws, so the engine or registry that
 * started the pass carries on normally.
 */
#include "CommonCode/Patterns/ECS/SystemsManager.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::ECS {

ENGINE_TYPE(SystemsManager, "Patterns.ECS.SystemsManager");

namespace {

void LogThrown(const AbstractSystem& system, const char* step, const std::string& what, const std::string& type) {
    Engine::Debug::LogException("[SystemsManager] -> " + system.Type().name + "." + step + " threw: " + what, type,
                                &system);
}
}  // namespace

SystemsManager* SystemsManager::Instance() { return instance_.Get(); }

// The size is read again before each step, so a system appended during a pass is still reached in
// that pass.
template <class Step>
void SystemsManager::RunPass(const char* stepName, Step&& step) {
    // By index: a system may change the array while it runs.
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        AbstractSystem* system = _systems[i].Get();
        if (!system) continue;
        try {
            step(*system);
        } catch (const std::exception& e) {
            LogThrown(*system, stepName, e.what(), Engine::detail::TypeDisplayName(typeid(e)));
            return;
        } catch (...) {
            LogThrown(*system, stepName, "an exception of unknown type", "unknown exception");
            return;
        }
    }
}

void SystemsManager::InitializeSystems() {
    RunPass("Initialize", [](AbstractSystem& s) { s.Initialize(); });
}

void SystemsManager::UpdateSystems() {
    RunPass("Run", [](AbstractSystem& s) { s.Run(); });
}

void SystemsManager::OnEntityCreate(GameEntity* entity) {
    RunPass("OnEntityCreate", [entity](AbstractSystem& s) { s.OnEntityCreate(entity); });
}

void SystemsManager::Collect() {
    _systems.clear();
    for (AbstractSystem* system : Owner()->GetComponents<AbstractSystem>()) _systems.emplace_back(system);
}

void SystemsManager::OnCreate() {
    // Set before the systems initialize, so their Initialize can already use Instance().
    instance_ = this;
    InitializeSystems();
}

void SystemsManager::OnEnable() {
    EntityManager* registry = _entityManager.Get();
    if (!registry) {
        Engine::Debug::LogError("[SystemsManager] -> No EntityManager set: new entities will not reach the systems",
                                this);
        return;
    }
    // Remembers the registry actually subscribed to, so OnDisable unsubscribes from that one even
    // if _entityManager has been reassigned since.
    subscribedTo_ = registry;
    added_ = registry->OnEntityAdded().Add(this, &SystemsManager::OnEntityCreate);
}

void SystemsManager::OnDisable() {
    // The reference is empty when the registry was destroyed first; then there is nothing left to
    // unsubscribe from.
    if (EntityManager* registry = subscribedTo_.Get()) registry->OnEntityAdded().Remove(added_);
    subscribedTo_ = nullptr;
    added_ = {};
}

void SystemsManager::OnFrame() { UpdateSystems(); }

}  // namespace Patterns::ECS
