#pragma once
// Walking and turning of a humanoid body: a plain object held by the character controller, which
// calls Move once a frame with its animator, capsule, transform, the stick input and the state.
//
// Move(animator, cc, body, input, state, deltaTime):
// 1. The state is ForceState when that is not None.
// 2. Animator floats "MoveForward" = input.y, "MoveRight" = input.x, "Speed" = the state's number,
//    each damped over `_dampTime`.
// 3. The input becomes a direction (x, 0, y) of length at most 1; the target speed is that x `Speed`
//    x the state's factor (GetCurrentSpeedFactor) x the engine's frame time, a displacement in the
//    body's frame; CurrentSpeed moves toward it by deltaTime / `_dampTime` (at most all the way).
// 4. With an enabled capsule, it moves by CurrentSpeed turned into world axes (not when that is 0).
// 5. Turning: a standing body (both input axes 0) keeps its heading while the look direction (the
//    forward of `_targetRotationTransform`, flattened) is within `_luft` degrees, logging
//    "Rotate <angle>" every frame; beyond it the body turns toward it by `_dampTime` x deltaTime,
//    "LuftMultiply" tells the side and "UpdateLuft" is true. A moving body faces the look direction at
//    once ("UpdateLuft" false). EnableAdditiveRotate false stops every turn.
// Without an animator the animator steps are skipped; without a rotation target the body does not
// turn (one warning).
#include "Game/Character/Humanoid/MoveState.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"

namespace Game::Character::Humanoid {

class MovingBehaviour {
public:
    void Move(Engine::Animator* animator, Engine::CharacterController* characterController, Engine::Transform& body,
              Engine::Vector2 input, MoveState state, float deltaTime);

    static float GetCurrentSpeedFactor(MoveState state);
    // (vector . plane1) plane1 + (vector . plane2) plane2.
    static Engine::Vector3 ProjectToPlane(const Engine::Vector3& vector, const Engine::Vector3& plane1,
                                          const Engine::Vector3& plane2);

    MoveState ForceState() const { return _forceState; }
    void SetForceState(MoveState state) { _forceState = state; }

    // Editor-set.
    Engine::Ref<Engine::Transform> _targetRotationTransform;
    float _dampTime = 0.1f;
    float _luft = 45.0f;
    bool EnableAdditiveRotate = true;
    float Speed = 5.0f;
    // The smoothed per-frame displacement in the body's local frame.
    Engine::Vector3 CurrentSpeed;
    MoveState _forceState = MoveState::None;

private:
    void Rotate(Engine::Animator* animator, Engine::Transform& bodyTrans, bool isStay, float deltaTime);

    bool warnedNoTarget_ = false;
};

}  // namespace Game::Character::Humanoid
