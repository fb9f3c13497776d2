#pragma once
// The kinds of timed map events.
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap::GameEvents {

enum class GameEvents { WreckOfTheShip = 0 };

ENGINE_ENUM(GameEvents, "Game.GlobalMap.GameEvents.GameEvents", WreckOfTheShip);

}  // namespace Game::GlobalMap::GameEvents
