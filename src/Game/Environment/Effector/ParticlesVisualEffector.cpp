/*
 * Spawns a pooled particle copy at a surface point and books its return. The raycast and contact
 * overloads only unpack point and normal; the work is done in the overload that takes the two
 * vectors.
 */
#include "Game/Environment/Effector/ParticlesVisualEffector.h"

#include "engine/math/Quaternion.h"
#include "engine/types/TypeRegistry.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"

namespace Game::Environment::Effector {

ENGINE_TYPE(ParticlesVisualEffector, "Game.Environment.Effector.ParticlesVisualEffector");

void ParticlesVisualEffector::ExecuteEffect(const Engine::RaycastHit& hit) { ExecuteEffect(hit.point, hit.normal); }

void ParticlesVisualEffector::ExecuteEffect(const Engine::ContactPoint& contact) {
    ExecuteEffect(contact.point, contact.normal);
}

void ParticlesVisualEffector::ExecuteEffect(const Engine::Vector3& point, const Engine::Vector3& normal) {
    auto* pool = Patterns::Pool::SmartPool::Instance();
    if (!Particle || !pool) return;
    Engine::SceneObject* copy =
        pool->Spawn(Particle.Get(), point, Engine::Quaternion::LookRotation(Engine::Vector3::Up(), normal));
    // The delayed return is booked right at the spawn, so this effector keeps no list or timer of
    // running copies.
    if (copy) pool->Despawn(copy, LifeSeconds);
}

}  // namespace Game::Environment::Effector
