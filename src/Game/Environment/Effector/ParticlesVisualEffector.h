#pragma once
// Short-lived hit particles from the object pool: a pooled copy of Particle at the hit point, turned so
// that its forward is world up with the surface normal as its up hint, returned to the pool after
// 5 seconds of game time. Without a Particle template nothing happens.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "Game/Environment/Effector/AbstractVisualEffector.h"

namespace Game::Environment::Effector {

class ParticlesVisualEffector : public AbstractVisualEffector<Engine::RaycastHit> {
public:
    ENGINE_SETTINGS_ASSET(ParticlesVisualEffector)
    using AbstractVisualEffector::AbstractVisualEffector;

    static constexpr float LifeSeconds = 5.0f;

    // The template of the effect (content sets it).
    Engine::Ref<Engine::SceneObject> Particle;

    void ExecuteEffect(const Engine::RaycastHit& hit) override;
    void ExecuteEffect(const Engine::ContactPoint& contact);
    void ExecuteEffect(const Engine::Vector3& point, const Engine::Vector3& normal);
};

}  // namespace Game::Environment::Effector
