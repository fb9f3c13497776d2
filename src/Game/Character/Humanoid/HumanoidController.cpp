/*
 * Drives a humanoid body: Move steps the locomotion behaviours on one shared capsule, and the
 * after-frame hook brings look target, IK and cameras up to date. The look angles are shared
 * state, changed by look input and by LookAt and applied to the pivot by UpdateTarget. LookAt also
 * relies on the DeltaTime that Move stored.
 */
#include "Game/Character/Humanoid/HumanoidController.h"

#include "Game/Character/Input/InputContextData.h"
#include "Game/Character/Player/PlayerObject.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::Humanoid {

ENGINE_TYPE(HumanoidController, "Game.Character.Humanoid.HumanoidController");

using Game::Character::IK::Hands;
using Game::Character::Input::InputContextData;

namespace {
// The builder's reference stays when the object carries none of its own.
template <class T>
void TakeOwn(Engine::SceneObject& object, Engine::Ref<T>& field) {
    if (T* own = object.GetComponent<T>()) field = own;
}
}  // namespace

HumanoidController::HumanoidController() : _aiming(this) {}

void HumanoidController::InitializeAiming() {
    _aiming.Initialize(this, [](Game::CombatSystem::DamageReceiver& receiver) {
        return !Game::Player::PlayerObject::Is(receiver.Owner());
    });
}

// The defaulted copy constructor copies the aiming's root pointer as well, which would still name
// the source controller, so a copy needs this before its aiming is used.
void HumanoidController::OnCreate() { InitializeAiming(); }

void HumanoidController::OnStart() {
    Engine::SceneObject& own = *Owner();
    TakeOwn(own, _animator);
    TakeOwn(own, Cc);
    TakeOwn(own, _bodyAim);
    // Both solvers are stepped by hand in OnAfterFrame and LookAt; left enabled, they would also
    // run outside that order.
    if (auto* bodyAim = _bodyAim.Get()) bodyAim->SetEnabled(false);
    if (auto* hands = aimIk.Get()) hands->SetEnabled(false);
    InitializeAiming();
    // A look rig built below the body (a template's copy) leaves it, keeping its placement: the pivot
    // must not turn with the body, which turns toward the pivot.
    Engine::Transform* pivot = _targetManager->_targetRoot.Get();
    Engine::Transform* rig = pivot ? pivot->Parent() : nullptr;
    // The test against the body's own transform matters when the pivot is its direct child: the
    // "rig" is then the body itself, which must keep its parent.
    if (rig && rig != &GetTransform() && rig->IsChildOf(&GetTransform())) rig->SetParent(nullptr, true);
}

std::shared_ptr<void> HumanoidController::FindBehaviour(std::type_index type) {
    // GetBehaviour casts the void pointer straight back to the requested type, so a branch may
    // return only an object of exactly the type it tested.
    if (type == std::type_index(typeid(LookTargetBehaviour))) return _targetManager.Shared();
    return nullptr;
}

Humanoid::CameraController& HumanoidController::CameraController() {
    if (IsThirdPerson) return _thirdPersonCamera;
    return _firstPersonCamera;
}

void HumanoidController::Move(Engine::Vector2 input, MoveState state) {
    DeltaTime = Engine::Time::Delta();
    Engine::Animator* animator = _animator.Get();
    Engine::CharacterController* cc = Cc.Get();
    moving.Move(animator, cc, GetTransform(), input, state, DeltaTime);
    if (!cc) return;
    // Compared with the stored flag so that the input context and the hands change on entering or
    // leaving the water, not every frame.
    if (_swiming.CheckState(cc) != _swiming.Enabled) {
        _swiming.Enabled = !_swiming.Enabled;
        InputContextData::IsSwim = _swiming.Enabled;
        if (auto* hands = aimIk.Get()) hands->IsEnabledHands = _swiming.Enabled ? Hands::Right : Hands::Both;
    }
    _aiming.SetIsEnabled(InputContextData::IsAiming);
    if (_aiming.IsEnabled()) _aiming.Execute();
    _swiming.Swim(animator, cc, input, DeltaTime);
    flying.Move(cc, _targetManager->_targetRoot.Get(), input, DeltaTime);
    if (_swiming.Enabled) {
        // Drops the vertical speed, so a fall that ended in water does not resume on leaving it.
        _jumping.Clear();
    } else {
        // Gravity moves the capsule before the jump request is read, so an accepted jump first
        // lifts the body on the next call of Move.
        _jumping.UpdateGravity(cc, DeltaTime);
        _jumping.Jump(state);
    }
    _sliding.IsSlideEnabled = !_swiming.Enabled;
    _sliding.Slide(cc, DeltaTime);
}

void HumanoidController::MoveTo(Engine::Vector3 worldPosition) {
    // The argument is used as a direction: the body's position is not subtracted. For an unrotated
    // body, (3, 7, 4) loses its height, has length 5 and becomes the stick input (0.6, 0.8).
    const Engine::Vector3 local =
        GetTransform().InverseTransformDirection(Engine::Vector3(worldPosition.x, 0.0f, worldPosition.z));
    const float length = local.Magnitude();
    const Engine::Vector3 direction = length > 1e-5f ? local * (1.0f / length) : Engine::Vector3::Zero();
    Move(Engine::Vector2(direction.x, direction.z), MoveState::Run);
}

void HumanoidController::LookDelta(Engine::Vector2 input) {
    // At game time 12 with the default delay of 0.5 the lock lasts until 12.5, and each further
    // look input pushes it on.
    if (input.Magnitude() > 0.0f) _aiming._timer = Engine::Time::GameTime() + _aiming.delay;
    Engine::Vector3& rotation = _targetManager->_targetRotation;
    // The axes cross over: vertical input is pitch, about x, and horizontal input is yaw, about y.
    // Clamping waits for UpdateTarget, so the animator gets the unclamped pitch here.
    rotation.x += input.y;
    rotation.y += input.x;
    if (auto* animator = _animator.Get()) animator->SetFloat("LookAngleX", rotation.x);
}

void HumanoidController::LookAt(Engine::Vector3 targetPosition) {
    // DeltaTime dates from the last Move and is 0 before the first one, which leaves the target
    // unturned. At 0.02 s the progress is 0.1, a tenth of the remaining turn.
    _targetManager->LookAt(targetPosition, DeltaTime * 5.0f);
    _targetManager->UpdateTarget();
    if (auto* animator = _animator.Get()) animator->SetFloat("LookAngleX", _targetManager->_targetRotation.x);
    if (auto* bodyAim = _bodyAim.Get(); bodyAim && DoLookIk) bodyAim->Solver().Update();
    CameraController().UpdateCamera();
    if (auto* hands = aimIk.Get(); hands && doHandsIk_) hands->OnAfterFrame();
}

void HumanoidController::OnAfterFrame() {
    _targetManager->UpdateTarget();
    if (auto* bodyAim = _bodyAim.Get(); bodyAim && DoLookIk) bodyAim->UpdateSolverExternal();
    // Called in third person too, but it returns early once SetThirdPerson has cleared that
    // camera's Enabled.
    _firstPersonCamera.UpdateCamera();
    if (IsThirdPerson) _thirdPersonCamera.UpdateCamera();
    _targetManager->UpdateIKFollow();
    if (auto* hands = aimIk.Get()) {
        hands->IsEnabledHands = doHandsIk_ ? Hands::Both : Hands::None;
        hands->OnAfterFrame();
    }
}

void HumanoidController::OnPhysicsStep() { _jumping.FixedUpdateCanJump(Cc.Get()); }

void HumanoidController::OnControllerColliderHit(const Engine::ControllerColliderHit& hit) {
    Engine::CharacterController* cc = Cc.Get();
    if (!cc || cc->GetCollisionFlags() == Engine::CollisionFlags::None) return;
    if (Engine::Rigidbody* body = hit.rigidbody.Get()) body->AddForceAtPosition(-hit.normal.Normalized(), hit.point);
    if (Engine::Vector3::Dot(_jumping.JumpVelocity(), Engine::Vector3::Up()) > 0.0f) {
        const Engine::Vector3 n = GetTransform().InverseTransformDirection(hit.normal);
        Engine::Vector3& v = moving.CurrentSpeed;
        // Mirrors the speed about the contact plane, with the normal in the body's axes: v = (0,
        // 0, 3) and n = (0, 0, -1) give a dot of -3, so v becomes (0, 0, -3).
        v = v - n * (2.0f * Engine::Vector3::Dot(v, n));
    }
}

void HumanoidController::SetThirdPerson(bool state) {
    // CameraController() chooses by IsThirdPerson, so the old camera must be switched off before
    // the flag changes and the new one on after it.
    CameraController().SetActive(false);
    IsThirdPerson = state;
    // Overrides an earlier SetActiveHandsIK: going to first person turns the hands IK on again.
    doHandsIk_ = !state;
    CameraController().SetActive(true);
}

}  // namespace Game::Character::Humanoid
