/*
 * Turns stick input into an eased step of the capsule and a heading for the body. Move settles the
 * effective state, feeds the animator, eases CurrentSpeed toward the wanted step and moves the
 * capsule, then leaves the turn to Rotate. CurrentSpeed carries over from call to call, so the
 * easing advances once per call, even while the capsule is missing or disabled.
 */
#include "Game/Character/Humanoid/MovingBehaviour.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/text/Invariant.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::Humanoid {

ENGINE_TYPE(MovingBehaviour, "Game.Character.Humanoid.MovingBehaviour");

namespace {
const int kMoveForward = Engine::Animator::StringToHash("MoveForward");
const int kMoveRight = Engine::Animator::StringToHash("MoveRight");
const int kSpeed = Engine::Animator::StringToHash("Speed");
const int kLuftMultiply = Engine::Animator::StringToHash("LuftMultiply");
const int kUpdateLuft = Engine::Animator::StringToHash("UpdateLuft");
}  // namespace

// None and unlisted values reach the default and give full speed.
float MovingBehaviour::GetCurrentSpeedFactor(MoveState state) {
    switch (state) {
        case MoveState::Dead: return 0.0f;
        case MoveState::Lay: return 0.1f;
        case MoveState::Crouch: return 0.3f;
        case MoveState::Walk: return 0.7f;
        case MoveState::Run: return 1.0f;
        case MoveState::Jump: return 1.0f;
        case MoveState::Swim: return 0.2f;
        default: return 1.0f;
    }
}

// This is a true projection only if both axes have length 1 and are perpendicular: (1, 2, 3) on
// the X and Z axes gives (1, 0, 3).
Engine::Vector3 MovingBehaviour::ProjectToPlane(const Engine::Vector3& vector, const Engine::Vector3& plane1,
                                                const Engine::Vector3& plane2) {
    return plane1 * Engine::Vector3::Dot(vector, plane1) + plane2 * Engine::Vector3::Dot(vector, plane2);
}

void MovingBehaviour::Move(Engine::Animator* animator, Engine::CharacterController* characterController,
                           Engine::Transform& body, Engine::Vector2 input, MoveState state, float deltaTime) {
    // A forced state replaces the passed one for both the animator's "Speed" and the speed factor
    // below.
    const MoveState effective = _forceState != MoveState::None ? _forceState : state;
    if (animator) {
        animator->SetFloat(kMoveForward, input.y, _dampTime, deltaTime);
        animator->SetFloat(kMoveRight, input.x, _dampTime, deltaTime);
        animator->SetFloat(kSpeed, static_cast<float>(static_cast<int>(effective)), _dampTime, deltaTime);
    }
    Engine::Vector3 direction(input.x, 0.0f, input.y);
    const float length = direction.Magnitude();
    // Only longer input is shortened, so a diagonal (1, 1) is no faster than (0, 1), while a
    // half-pushed stick still gives half speed.
    if (length > 1.0f) direction = direction / length;
    const Engine::Vector3 target = direction * (Speed * GetCurrentSpeedFactor(effective) * Engine::Time::Delta());
    // With _dampTime 0.1 and deltaTime 0.02 a fifth of the gap closes: from rest toward 0.07 the
    // first step is 0.014. The clamp prevents overshoot on long frames.
    CurrentSpeed = CurrentSpeed + (target - CurrentSpeed) * Engine::Mathf::Clamp01(deltaTime / _dampTime);

    if (characterController && characterController->Enabled()) {
        const Engine::Vector3 world = body.TransformDirection(CurrentSpeed);
        // Easing toward zero leaves ever smaller remainders; steps shorter than 0.00001 units are
        // dropped.
        if (world.SqrMagnitude() >= 1e-10f) characterController->Move(world);
    }
    // Standing is judged by the raw input, so a body still gliding to a halt already counts as
    // standing.
    const bool isStay = std::fabs(input.x) < Engine::Mathf::Epsilon && std::fabs(input.y) < Engine::Mathf::Epsilon;
    Rotate(animator, body, isStay, deltaTime);
}

void MovingBehaviour::Rotate(Engine::Animator* animator, Engine::Transform& bodyTrans, bool isStay, float deltaTime) {
    Engine::Transform* look = _targetRotationTransform.Get();
    if (!look) {
        if (!warnedNoTarget_)
            Engine::Debug::LogWarning("[MovingBehaviour] No rotation target: the body does not turn", &bodyTrans);
        warnedNoTarget_ = true;
        return;
    }
    Engine::Vector3 flat = look->Forward();
    flat.y = 0.0f;
    // Looking straight up or down gives no heading: the body keeps its own.
    const bool hasHeading = flat.SqrMagnitude() > 0.0f;

    // The zero test also protects the divisions by _luft below; with _luft 0 a standing body takes
    // the moving branch.
    if (isStay && _luft != 0.0f) {
        const float angle = Engine::Vector3::Angle(flat, bodyTrans.Forward());
        Engine::Debug::Log("Rotate " + Engine::Invariant::FormatFloat(angle));
        if (EnableAdditiveRotate && angle > _luft) {
            if (hasHeading)
                bodyTrans.SetForward(
                    Engine::Vector3::Lerp(bodyTrans.Forward(), flat, Engine::Mathf::Clamp01(_dampTime * deltaTime)));
            // The angle was measured before this frame's turn. With _luft 45, a look direction 90
            // degrees to the right gives -2, to the left +2.
            const float side = Engine::Vector3::Dot(flat, bodyTrans.Right()) <= 0.0f ? angle / _luft : -angle / _luft;
            if (animator) animator->SetFloat(kLuftMultiply, side, _dampTime, deltaTime);
        }
        if (animator) animator->SetBool(kUpdateLuft, std::fabs(angle) > _luft);
        return;
    }
    if (!EnableAdditiveRotate) return;
    if (hasHeading) bodyTrans.SetForward(flat);
    // isStay can be true here only when _luft is 0, because the branch above returns otherwise.
    if (animator) animator->SetBool(kUpdateLuft, isStay);
}

}  // namespace Game::Character::Humanoid
