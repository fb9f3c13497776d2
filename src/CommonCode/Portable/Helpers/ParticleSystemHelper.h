#pragma once
// Editor-wired switches of a particle system: emission, play and stop, and the collider in slot 0 of
// its trigger module. Calls with no system set do nothing.
#include <memory>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/ColliderList.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace Patterns::Portable::Helpers {

class ParticleSystemHelper : public Engine::Component {
public:
    void SetEmitter(bool state);
    void SetEmitterInversed(bool state) { SetEmitter(!state); }
    // Stops the system when `state`, else plays it.
    void SetPause(bool state);
    // The list's first collider (none for an empty list or a destroyed collider) into slot 0.
    void SetTrigger(const std::shared_ptr<Modularity::ScriptableModularSystem::ColliderList>& colliders);
    void SetTrigger(Engine::Collider* collider);
    // Editor reset: the particle system of its own object.
    void Reset();

    Engine::Ref<Engine::ParticleSystem> System;
};

}  // namespace Patterns::Portable::Helpers
