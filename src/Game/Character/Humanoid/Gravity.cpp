/*
 * Gathers fall speed and moves the capsule by it, using the grounded flag that the separate check
 * last stored.
 */
#include "Game/Character/Humanoid/Gravity.h"

#include "engine/physics/Physics.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::Humanoid {

ENGINE_TYPE(Gravity, "Game.Character.Humanoid.Gravity");

void Gravity::FixedUpdateCheck(Engine::CharacterController* cc) {
    if (Enabled && cc) IsGrounded = cc->IsGrounded();
}

void Gravity::UpdateGravity(Engine::CharacterController* cc, float deltaTime) {
    if (!Enabled || !cc || !cc->Enabled()) return;
    if (IsGrounded) {
        _velocity = Engine::Vector3::Zero();
        return;
    }
    // Equality, not a bit test: a contact above and at the sides together leaves the vertical
    // speed as it is.
    if (cc->GetCollisionFlags() == Engine::CollisionFlags::Above) _velocity.y = 0.0f;
    _velocity = _velocity + Engine::Physics::Gravity() * deltaTime;
    cc->Move(_velocity * deltaTime);
}

}  // namespace Game::Character::Humanoid
