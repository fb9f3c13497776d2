/*
 * Keeps a swing trail outside the weapon model and flashes the muzzle. SpawnProxy builds a chain:
 * a pooled follower tracks the model's own trail, and a pooled trail copy hangs under that
 * follower. SetActiveFX then drives the copy, not the trail on the model, so it has no effect
 * until the chain exists. Dispose breaks the chain when the model goes.
 */
#include "Game/Character/Player/Attack/WeaponObject.h"

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"

namespace Game::Character::PlayerAttack {

void WeaponObject::SpawnProxy() {
    ::Engine::ParticleSystem* trail = Trail.Get();
    if (!trail) return;
    auto* pool = Patterns::Pool::SmartPool::Instance();
    ::Engine::Transform& trailPose = trail->GetTransform();
    if (!SpawnedSyncer && SyncerPrefab) {
        if (::Engine::SceneObject* copy =
                pool->Spawn(SyncerPrefab->Owner(), trailPose.Position(), trailPose.Rotation())) {
            SpawnedSyncer = copy->GetComponent<Patterns::Portable::Cameras::FollowTarget>();
            if (SpawnedSyncer) SpawnedSyncer->SetTargetTransform(&trailPose);
        }
    }
    // Empty when the prefab is unset or its copy lacks a FollowTarget; no trail copy is made then.
    Patterns::Portable::Cameras::FollowTarget* follower = SpawnedSyncer.Get();
    if (!follower) return;
    ::Engine::Transform& at = follower->GetTransform();
    if (::Engine::SceneObject* copy =
            pool->Spawn(trail->Owner(), at.Position(), at.Rotation(), &at, ::Engine::Vector3::One()))
        TrailSpawned = copy->GetComponent<::Engine::ParticleSystem>();
}

void WeaponObject::SetActiveFX(bool state) {
    ::Engine::ParticleSystem* trail = TrailSpawned.Get();
    if (!trail) return;
    if (state) trail->Play();
    trail->emissionEnabled = state;
}

::Engine::Routine WeaponObject::Flicker() {
    ::Engine::Ref<::Engine::SceneObject> flash = go;
    if (!flash) co_return;
    ::Engine::Transform& t = flash->GetTransform();
    const ::Engine::Vector3 euler = t.EulerAngles();
    // The roll adds to the angle left by the last flash: from 0 with a random 0.5 it turns to 90,
    // and the next flash starts from there.
    t.SetEulerAngles({euler.x, euler.y, euler.z + ::Engine::Random::Value() * 180.0f});
    flash->SetActive(true);
    co_await wait;
    // The weapon model may have gone during the wait (the routine runs on the attack component).
    if (flash) flash->SetActive(false);
}

void WeaponObject::Dispose() {
    auto& runtime = ::Engine::Runtime::Current();
    if (::Engine::ParticleSystem* trail = TrailSpawned.Get()) runtime.Destroy(trail->Owner());
    if (Patterns::Portable::Cameras::FollowTarget* follower = SpawnedSyncer.Get()) runtime.Destroy(follower->Owner());
    TrailSpawned = nullptr;
    SpawnedSyncer = nullptr;
}

}  // namespace Game::Character::PlayerAttack
