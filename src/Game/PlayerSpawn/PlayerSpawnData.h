#pragma once
// The player's pose at the last save: where play continues after a load. Stored by the persistence
// driver as JSON under "Game.PlayerSpawn.PlayerSpawnData" in the slot's key-value table:
// {"PlayerPosition":{"x":..,"y":..,"z":..},"PlayerRotation":{"x":..,"y":..,"z":..}}.
#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"

namespace Game::PlayerSpawn {

struct PlayerSpawnData {
    Engine::Vector3 PlayerPosition;  // world position, metres
    Engine::Vector3 PlayerRotation;  // orientation, Euler angles in degrees
};

ENGINE_TYPE(PlayerSpawnData, "Game.PlayerSpawn.PlayerSpawnData")
    .Field("PlayerPosition", &PlayerSpawnData::PlayerPosition)
    .Field("PlayerRotation", &PlayerSpawnData::PlayerRotation);

}  // namespace Game::PlayerSpawn
