#pragma once
// The component on a weapon model: where shells appear, the muzzle flash, and the swing trail that
// lives outside the model and follows it.
//
// - Initialize(): when the model is shown (the equipment view); runs SpawnProxy: without a Trail
//   nothing; a follower copy of SyncerPrefab is taken from the pool at the trail's pose (once) and
//   follows the trail; with a follower, a pooled copy of the Trail object becomes its child (scale 1)
//   and TrailSpawned.
// - SetActiveFX(state): the trail copy plays while a melee hit window is open; its emission follows
//   the state (emitted particles fade out). Nothing without a trail copy.
// - Flicker(): a routine (host: the attack component): the flash object `go` is rolled by r x 180
//   degrees (r random in 0..1) about its depth axis, shown for 0.05 s (the one reused `wait`), hidden.
// - Dispose(): before the model goes; destroys the trail and follower copies (not pooled) and forgets
//   them at once, so a model shown again in the same frame makes fresh ones.
#include "CommonCode/Portable/Cameras/FollowTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::PlayerAttack {

class WeaponObject : public ::Engine::Component {
public:
    static constexpr double FlickerSeconds = 0.05;

    void Initialize() { SpawnProxy(); }
    void SetActiveFX(bool state);
    ::Engine::Routine Flicker();
    void Dispose();

    // Editor-set.
    ::Engine::Ref<::Engine::Transform> ShellSpawnDot;
    ::Engine::Ref<::Engine::SceneObject> go;
    ::Engine::WaitSeconds wait{FlickerSeconds};
    ::Engine::Ref<::Engine::ParticleSystem> Trail;
    ::Engine::Ref<Patterns::Portable::Cameras::FollowTarget> SyncerPrefab;
    // The copies in use.
    ::Engine::Ref<::Engine::ParticleSystem> TrailSpawned;
    ::Engine::Ref<Patterns::Portable::Cameras::FollowTarget> SpawnedSyncer;

private:
    void SpawnProxy();
};

ENGINE_TYPE(WeaponObject, "Game.Character.PlayerAttack.WeaponObject");

}  // namespace Game::Character::PlayerAttack
