#pragma once
// The player's input processor. So far the two links other parts reach the player through: the
// character controller (`_controller`) and the attack module (`_attackController`); turning input into
// their calls comes with the input code.
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::Input {

class GameInputProcessor : public Engine::Component {
public:
    Engine::Ref<Engine::Component> _controller;                   // scene data: the character controller
    Engine::Ref<Game::Player::HumanoidAttack> _attackController;  // scene data
};

ENGINE_TYPE(GameInputProcessor, "Game.Character.Input.GameInputProcessor");

}  // namespace Game::Character::Input
