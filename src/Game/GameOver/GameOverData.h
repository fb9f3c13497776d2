#pragma once
// The game-over record of the (unused) game-over model, stored by the persistence driver as
// "Game.GameOver.GameOverData": the spawn point, whether the player is dead, and the death time
// packed into 64 bits (ticks in the low 62 bits, the kind in the top two).
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/text/DateTime.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GameOver {

struct GameOverData {
    Engine::Vector3 SpawnLocation{};
    bool IsDead = false;
    std::int64_t DeathTimeEpoch = 0;

    Engine::DateTime GetDate() const;
    void SetDate(const Engine::DateTime& value);
};

ENGINE_TYPE(GameOverData, "Game.GameOver.GameOverData")
    .Field("SpawnLocation", &GameOverData::SpawnLocation)
    .Field("IsDead", &GameOverData::IsDead)
    .Field("DeathTimeEpoch", &GameOverData::DeathTimeEpoch);

}  // namespace Game::GameOver
