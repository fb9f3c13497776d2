#pragma once
// The run's statistics: its session id and the experience log of the player (PlayerLevelStatistic).
// A plain singleton that lives for the rest of the run once created; GameStatisticsController
// creates it when a save slot is chosen, any earlier reader of Instance() creates it instead.
// Choosing another slot later keeps the session id and the continued play time of the first one,
// while new rows go to the slot that is current.
#include <cstdint>
#include <memory>

#include "CommonCode/Patterns/Singletons/Singleton.h"
#include "Game/Statistic/PlayerLevelStatistic.h"

namespace Game::Statistic {

class GameStatisticManager : public Patterns::Portable::Singletons::Singleton<GameStatisticManager> {
public:
    GameStatisticManager();

    PlayerLevelStatistic& PlayerLevel() { return *_playerLevel; }
    const PlayerLevelStatistic& PlayerLevel() const { return *_playerLevel; }

    // Drawn on first read from the whole int range (lowest included, highest excluded); a draw of 0
    // counts as none and is drawn again at the next read.
    std::int32_t SessionId();
    void SetSessionId(std::int32_t value) { _sessionId = value; }

private:
    std::int32_t _sessionId = 0;
    std::shared_ptr<PlayerLevelStatistic> _playerLevel;
};

}  // namespace Game::Statistic
