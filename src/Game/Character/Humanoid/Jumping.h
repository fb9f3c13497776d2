#pragma once
// Jumping with its own gravity: a plain object the character controller calls.
//
// - Jump(state): only when Enabled, grounded at the last physics step (FixedUpdateCanJump), the state
//   is Jump and more than 1 second of game time has passed since the last jump; with a stamina
//   module, 20 stamina must be drawn (a refusal ends it there). Then the jump velocity becomes
//   `_jumpPower` and the cooldown starts.
// - UpdateGravity(cc, deltaTime), every frame while Enabled and the capsule is enabled: when the
//   capsule's last flags are exactly Above and the vertical velocity is below 0, that part becomes 0;
//   airborne at the last physics step the velocity gains gravity x deltaTime; then the capsule moves
//   by velocity x deltaTime. On the ground nothing is integrated, so the velocity a body landed with
//   keeps pressing it down each frame until the next jump.
// - FixedUpdateCanJump(cc), every physics step while Enabled: grounded = the capsule's flag; the
//   animator's "IsGrounded" = grounded or the vertical velocity <= 0.
// - Clear(): the vertical velocity becomes 0.
// Without a capsule the capsule steps are skipped.
#include "Game/Character/Humanoid/MoveState.h"
#include "Game/Character/Humanoid/StaminaModule.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/CooldownCondition.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"

namespace Game::Character::Humanoid {

class Jumping {
public:
    static constexpr float JumpStamina = 20.0f;

    void Jump(MoveState state);
    void UpdateGravity(Engine::CharacterController* cc, float deltaTime);
    void FixedUpdateCanJump(Engine::CharacterController* cc);
    void Clear() { _jumpVelocity.y = 0.0f; }

    Engine::Vector3 JumpVelocity() const { return _jumpVelocity; }
    // Grounded at the last physics step.
    bool CanJump() const { return _canJump; }

    // Editor-set.
    bool Enabled = true;
    Engine::Ref<Engine::Animator> animator;
    Engine::Vector3 _jumpPower{0.0f, 1.0f, 0.0f};
    Engine::Ref<StaminaModule> _stamina;

private:
    Engine::Vector3 _jumpVelocity{0.0f, 1.0f, 0.0f};
    bool _canJump = false;
    Patterns::Modularity::ScriptableModularSystem::CooldownCondition _cooldown{1.0f};
};

}  // namespace Game::Character::Humanoid
