#pragma once
// The attack step of the player's input. Each Invoke():
// 1. IsAttack = the "Attack" action's active control is a button that is down or went down this frame;
// 2. while IsAttack, CallAttack() (the attack module's Attack());
// 3. UpdateCrosshair() false (no crosshair, or no receiver under it) switches AutoAttack off;
// 4. with a screen root and an interaction controller, the HUD's attack panel (the game canvas's
//    UserControlls) is kept in step: the block button shown while the melee state runs, the jump
//    button while not blocking, the interaction prompt while not blocking and an option is closest.
//    Without the root, the controller or the panel the step is skipped.
#include "Game/Character/Input/InputModule.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "engine/core/Ref.h"

namespace Game::Character::Input {

class AttackInputModule : public InputModule {
public:
    static constexpr const char* BLOCK_BUTTON = "Block";

    AttackInputModule(Engine::Ref<Game::Player::HumanoidAttack> attackController, Engine::InputAction* inputAction);

    void Invoke() override;
    void CallAttack();
    bool UpdateCrosshair();

    Engine::Ref<Game::Player::HumanoidAttack> _attackController;

private:
    void UpdateHud();
};

}  // namespace Game::Character::Input
