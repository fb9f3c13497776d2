#include "CommonCode/Portable/Helpers/ParticleSystemHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Helpers {

ENGINE_TYPE(ParticleSystemHelper, "Patterns.Portable.Helpers.ParticleSystemHelper");

void ParticleSystemHelper::Reset() { System = Owner()->GetComponent<Engine::ParticleSystem>(); }

void ParticleSystemHelper::SetEmitter(bool state) {
    if (Engine::ParticleSystem* system = System.Get()) system->emissionEnabled = state;
}

void ParticleSystemHelper::SetPause(bool state) {
    Engine::ParticleSystem* system = System.Get();
    if (!system) return;
    if (state)
        system->Stop();
    else
        system->Play();
}

void ParticleSystemHelper::SetTrigger(
    const std::shared_ptr<Modularity::ScriptableModularSystem::ColliderList>& colliders) {
    Engine::Collider* first = nullptr;
    if (colliders && !colliders->Modules().empty()) first = colliders->Modules().front().Get();
    SetTrigger(first);
}

void ParticleSystemHelper::SetTrigger(Engine::Collider* collider) {
    Engine::ParticleSystem* system = System.Get();
    if (!system) return;
    if (system->triggerColliders.empty()) system->triggerColliders.resize(1);
    system->triggerColliders[0] = collider;
}

}  // namespace Patterns::Portable::Helpers
