#include "Game/Character/Player/Attack/HumanoidAttack.h"

#include "Game/Character/Player/PlayerObject.h"

namespace Game::Player {

ENGINE_TYPE(HumanoidAttack, "Game.Player.HumanoidAttack").Base<Patterns::Modularity::SerializableMonoModule>();

}  // namespace Game::Player
