#pragma once
// A standalone gravity behaviour (nothing in the game uses it; the jumping behaviour has its own).
// - FixedUpdateCheck(cc): while Enabled, remembers whether the capsule is grounded.
// - UpdateGravity(cc, deltaTime): while Enabled and the capsule is enabled: grounded, the velocity
//   becomes zero and that is all; the last flags exactly Above zero its vertical part; then it gains
//   gravity x deltaTime and the capsule moves by velocity x deltaTime.
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"

namespace Game::Character::Humanoid {

class Gravity {
public:
    void AddVelocity(const Engine::Vector3& delta) { _velocity = _velocity + delta; }
    void FixedUpdateCheck(Engine::CharacterController* cc);
    void UpdateGravity(Engine::CharacterController* cc, float deltaTime);

    Engine::Vector3 Velocity() const { return _velocity; }

    bool Enabled = true;
    bool IsGrounded = false;

private:
    Engine::Vector3 _velocity = Engine::Vector3::Up();
};

}  // namespace Game::Character::Humanoid
