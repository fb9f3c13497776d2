#pragma once
// Automatic aiming: while the player's aim toggle is on, the nearest suitable creature around the
// camera and inside the on-screen circle turns the look target toward it, except within `delay`
// seconds (game time) of a manual look.
//
// Execute(): nothing unless enabled and unlocked (now >= _timer); else GetEnemy() (kept in `debug`)
// and, when there is one, Target()->LookAt(its aim position, frame time x 5).
// GetEnemy() walks the registry in list order and takes a receiver only when:
//   it is live, active and accepted by the filter; it is aggressive, or nothing aggressive was taken
//   yet; its entity has a BehaviourComponent (a creature) and no TameComponent; its aim position is
//   strictly within aimingRadius of the camera; it is strictly nearer than the best so far; its
//   transform's screen point lies in `screenBounds`. Distance alone decides between candidates.
// GetEnemyAimPosition(): the aim transform, else the centre of the rigid collider's bounds, else the
// receiver's own position. IsAggressive(): the balance's food chain above 38 (a record that is not a
// SourceBalance row is looked up in the design table by its source name; none: not aggressive).
// Without a camera or a registry nothing is taken (one warning).
#include <functional>
#include <memory>

#include "Game/Character/Humanoid/CharacterBehaviour.h"
#include "Game/Character/Humanoid/LookTargetBehaviour.h"
#include "Game/Character/Humanoid/ScreenBounds.h"
#include "Game/CombatSystem/DamageReceiverList.h"
#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"

namespace Game::Character::Humanoid {

class Aiming : public CharacterBehaviour {
public:
    using DamageReceiver = Game::CombatSystem::DamageReceiver;
    using AimFilter = std::function<bool(DamageReceiver&)>;

    explicit Aiming(IBehaviours* root);
    Aiming(const Aiming&) = default;
    Aiming& operator=(const Aiming&) = default;

    void Initialize(IBehaviours* root, AimFilter aimFilter);
    void Execute() override;

    bool IsLocked() const;
    void LastLook();

    DamageReceiver* GetEnemy();
    Engine::Vector3 GetEnemyAimPosition(DamageReceiver& enemy) const;
    bool IsAggressive(const DamageReceiver& enemy) const;

    // The rig it turns (held by the owner; empty once the owner let it go).
    LookTargetBehaviour* Target() const { return Target_.lock().get(); }
    void SetTarget(std::weak_ptr<LookTargetBehaviour> target) { Target_ = std::move(target); }

    AimFilter _aimFilter;
    std::shared_ptr<SciptableObjects::SerializableList::DamageReceiverList> DamageReceiverList;
    ScreenBounds screenBounds;
    Engine::Ref<Engine::Camera> camera;
    float aimingRadius = 0.0f;
    Engine::Ref<DamageReceiver> debug;
    float _timer = 0.0f;
    float delay = 0.5f;

private:
    void TakeRootTarget();

    std::weak_ptr<LookTargetBehaviour> Target_;
    bool warned_ = false;
};

}  // namespace Game::Character::Humanoid
