#pragma once
// The player's attack module, a logic module of the player object. Its states and weapon come with
// the attack code; for now it is what the player's hits are sent from.
#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "Game/Character/Player/PlayerObject.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Player {

class HumanoidAttack : public Patterns::Modularity::LogicComponent<PlayerObject> {};

}  // namespace Game::Player
