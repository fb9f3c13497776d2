#pragma once
// The player's input state, one static store for the whole run (nothing resets it between scenes).
// The input processor writes most of it once a frame; the character controller writes IsSwim; the
// attack code, the HUD and the swimming behaviour read it.
//
// AutoAttack raises OnAutoAttackChange(value) when it changes; setting the value it holds raises
// nothing. Main thread only.
//
// ActiveState(): the first that applies of IsSwim -> Swim; IsBlock or IsAttackPaused() -> Walk;
// IsCrouch -> Crouch; IsJumpFrame -> Jump; IsRun -> Run; else None.
#include "Game/Character/Humanoid/MoveState.h"
#include "engine/events/Event.h"

namespace Game::Player {
class PlayerObject;
}

namespace Game::Character::Input {

class InputContextData {
public:
    InputContextData() = delete;

    static inline bool IsCrouch = false;     // crouching (the crouch button toggles it)
    static inline bool IsRun = true;         // running rather than neutral movement
    static inline bool IsSwim = false;       // in water (the controller's swimming switch)
    static inline bool IsJumpFrame = false;  // a jump was requested this frame
    static inline bool IsJumping = false;    // the jump button is held
    static inline bool IsBlock = false;      // the block button is held
    static inline bool CanBlock = false;     // the equipped weapon can block
    static inline bool IsAttack = false;     // the attack button is down this frame
    static inline bool IsAiming = false;     // automatic aiming on

    // Automatic attacking on (the HUD's toggle; the attack module clears it).
    static bool AutoAttack() { return autoAttack_; }
    static void SetAutoAttack(bool value);
    static Engine::Event<bool>& OnAutoAttackChange();

    // There is a player and its attack module's melee state is in its attack pause.
    static bool IsAttackPaused();
    // The player object, looked up at each call (none outside the game scene).
    static Game::Player::PlayerObject* PlayerObject();
    static Game::Character::Humanoid::MoveState ActiveState();

private:
    static inline bool autoAttack_ = false;
};

}  // namespace Game::Character::Input
