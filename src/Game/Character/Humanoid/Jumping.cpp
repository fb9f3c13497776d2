/*
 * Turns an accepted jump into a velocity and moves the capsule by it. The physics step refreshes
 * the grounded flag, while the per-frame calls read its last value.
 */
#include "Game/Character/Humanoid/Jumping.h"

#include "engine/physics/Physics.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::Humanoid {

ENGINE_TYPE(Jumping, "Game.Character.Humanoid.Jumping");

namespace {
const int kIsGrounded = Engine::Animator::StringToHash("IsGrounded");
}  // namespace

void Jumping::Jump(MoveState state) {
    if (!Enabled || !_canJump) return;
    if (state != MoveState::Jump || !_cooldown.IsActive()) return;
    // Tested last because a successful call spends stamina: a request refused for ground, state or
    // cooldown costs nothing.
    if (StaminaModule* stamina = _stamina.Get(); stamina && !stamina->TryStaminaDrow(JumpStamina)) return;
    _jumpVelocity = _jumpPower;
    _cooldown.Invoke();
}

void Jumping::UpdateGravity(Engine::CharacterController* cc, float deltaTime) {
    if (!Enabled || !cc || !cc->Enabled()) return;
    if (cc->GetCollisionFlags() == Engine::CollisionFlags::Above && _jumpVelocity.y < 0.0f) _jumpVelocity.y = 0.0f;
    // Until a physics step clears _canJump, a fresh jump keeps its full starting velocity, free of
    // gravity.
    if (!_canJump) _jumpVelocity = _jumpVelocity + Engine::Physics::Gravity() * deltaTime;
    cc->Move(_jumpVelocity * deltaTime);
}

void Jumping::FixedUpdateCanJump(Engine::CharacterController* cc) {
    if (!Enabled || !cc) return;
    _canJump = cc->IsGrounded();
    if (Engine::Animator* a = animator.Get()) a->SetBool(kIsGrounded, _canJump || _jumpVelocity.y <= 0.0f);
}

}  // namespace Game::Character::Humanoid
