/*
 * Creates the player's level statistic, subscribes it to experience changes and draws the session
 * id when it is first asked for.
 */
#include "Game/Statistic/GameStatisticManager.h"

#include <limits>

#include "engine/random/Random.h"

namespace Game::Statistic {

// The statistic's constructor may call SessionId() on this half-built object. That works because
// _sessionId is declared before _playerLevel and is already 0; keep that order.
GameStatisticManager::GameStatisticManager() : _playerLevel(std::make_shared<PlayerLevelStatistic>(*this)) {
    PlayerLevelStatistic::Subscribe(_playerLevel);
}

std::int32_t GameStatisticManager::SessionId() {
    if (_sessionId == 0)
        _sessionId =
            Engine::Random::Range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    return _sessionId;
}

}  // namespace Game::Statistic
