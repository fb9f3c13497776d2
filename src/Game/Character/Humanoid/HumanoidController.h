#pragma once
// The character controller of a humanoid body (the player's, and humanoid creatures'). It reads no
// input: the input processor calls Move and LookDelta once a frame, creature movement MoveTo and
// LookAt. Every hook runs after every other class's (execution order 10000), so its after-frame
// pass comes after the hand holder's, the IK syncer's and the camera syncers' own work.
//
// First frame: the animator, capsule and body aim-IK of its own object are taken (a reference set
// by the builder stays when the object has none); the body aim-IK and the hands IK manager stop
// running by themselves; aiming is initialized with a filter that refuses the player's own receiver;
// a look rig (the pivot's parent) that sits below the body becomes a root object of its scene, with
// its world placement kept (a template carries its rig inside the body).
//
// Move(input, state), in order (docs/player-movement.md "One frame"): DeltaTime; the moving
// behaviour; no capsule: stop; the swimming switch (InputContextData::IsSwim, the hands IK's hands);
// automatic aiming while InputContextData::IsAiming; swimming; flying; jumping (cleared while
// swimming); sliding (off while swimming).
// MoveTo(direction): its horizontal part in the body's frame, normalized (1e-5 or less: zero), as a
// Run. LookDelta(input): a non-zero input locks aiming for its delay; the look target turns by
// (input.y, input.x) degrees; "LookAngleX". LookAt(point): the look target turns toward it by
// DeltaTime x 5 and the look, body aim, camera and hands IK update at once.
// After every frame: look target, body aim (when DoLookIk), first-person camera, third-person camera
// (when IsThirdPerson), IK follow, hands IK (hands None unless DoHandsIk).
// Every physics step: the jumping's grounded test. A capsule contact (after a move that touched
// something) pushes a rigid body with the negated unit normal at the contact point and, while the
// jump velocity points up, reflects the moving behaviour's CurrentSpeed about the contact normal.
// Missing references (capsule, animator, aim-IK, hands IK manager, cameras' syncers) skip their steps.
#include <typeindex>

#include "Game/Character/Humanoid/Aiming.h"
#include "Game/Character/Humanoid/FirstPersonCamera.h"
#include "Game/Character/Humanoid/Flying.h"
#include "Game/Character/Humanoid/IBehaviours.h"
#include "Game/Character/Humanoid/IMoveController.h"
#include "Game/Character/Humanoid/Jumping.h"
#include "Game/Character/Humanoid/LookTargetBehaviour.h"
#include "Game/Character/Humanoid/MovingBehaviour.h"
#include "Game/Character/Humanoid/OwnedBehaviour.h"
#include "Game/Character/Humanoid/Sliding.h"
#include "Game/Character/Humanoid/Swimming.h"
#include "Game/Character/Humanoid/ThirdPersonCamera.h"
#include "Game/Character/IK/HandsIKManager.h"
#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ICollisionHandler.h"

namespace Game::Character::Humanoid {

class HumanoidController : public Engine::Component,
                           public IMoveController,
                           public IBehaviours,
                           public Engine::IControllerColliderHitHandler {
public:
    static constexpr int ExecutionOrder = 10000;

    HumanoidController();
    // A copy gets its own look target (OwnedBehaviour); its creation hook re-roots its aiming.
    HumanoidController(const HumanoidController& other) = default;
    HumanoidController& operator=(const HumanoidController&) = delete;

    void Move(Engine::Vector2 input, MoveState state) override;
    void MoveTo(Engine::Vector3 worldPosition) override;
    void LookDelta(Engine::Vector2 input) override;
    void LookAt(Engine::Vector3 targetPosition) override;

    void SetThirdPerson(bool state);
    void ThirdPerson() { SetThirdPerson(true); }
    void FirstPerson() { SetThirdPerson(false); }
    void SetActiveHandsIK(bool state) { doHandsIk_ = state && !IsThirdPerson; }
    bool DoHandsIk() const { return doHandsIk_; }

    Humanoid::FirstPersonCamera& FirstPersonCamera() { return _firstPersonCamera; }
    // The third-person controller when IsThirdPerson, else the first-person one.
    Humanoid::CameraController& CameraController();
    Humanoid::MovingBehaviour& Moving() { return moving; }
    Humanoid::Swimming& Swimming() { return _swiming; }
    Humanoid::Flying& Flying() { return flying; }
    Humanoid::Jumping& Jumping() { return _jumping; }
    Humanoid::Sliding& Sliding() { return _sliding; }
    Humanoid::Aiming& Aiming() { return _aiming; }

    void OnCreate() override;
    void OnStart() override;
    void OnAfterFrame() override;
    void OnPhysicsStep() override;
    void OnControllerColliderHit(const Engine::ControllerColliderHit& hit) override;

    // Editor-set (the builder's), and set by other parts where said.
    Engine::Ref<Engine::CharacterController> Cc;
    Engine::Ref<Engine::Animator> _animator;
    OwnedBehaviour<LookTargetBehaviour> _targetManager;
    Humanoid::FirstPersonCamera _firstPersonCamera;
    Humanoid::ThirdPersonCamera _thirdPersonCamera;
    MovingBehaviour moving;
    Humanoid::Swimming _swiming;
    Humanoid::Flying flying;
    Humanoid::Jumping _jumping;
    Humanoid::Sliding _sliding;
    bool IsThirdPerson = false;
    bool DoLookIk = true;
    Engine::Ref<Engine::AimIK> _bodyAim;
    Engine::Ref<Game::Character::IK::HandsIKManager> aimIk;
    float DeltaTime = 0.0f;

protected:
    std::shared_ptr<void> FindBehaviour(std::type_index type) override;

private:
    void InitializeAiming();

    Humanoid::Aiming _aiming;
    bool doHandsIk_ = true;
};

}  // namespace Game::Character::Humanoid
