#pragma once
// The log of the player's experience changes in the current slot's table "LevelStatisticData" and the
// experience-per-second averages drawn from it. Created once per run by GameStatisticManager.
//
// - At creation: when the slot already has rows and its last row (table order) belongs to another
//   session, LastSessionTime() continues from that row's Time; then it listens to
//   PlayerLevelManager::OnExperienceDelta until it is released.
// - ListenExperienceDelta(delta): writes one row (insert, with replacement) into the slot that is
//   current now; it becomes durable with the slot's next commit. No slot database: nothing written.
// - The averages answer 0 where there is nothing to divide by (no rows, a zero time span, a zero
//   period), so analytics and the panel never see NaN or infinity.
// - Every time and average is rounded down to a multiple of 0.01 (FloorHundredth).
#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Statistic/LevelStatisticData.h"
#include "engine/events/Event.h"

namespace Game::Statistic {

class GameStatisticManager;

class PlayerLevelStatistic {
public:
    explicit PlayerLevelStatistic(GameStatisticManager& owner);
    // Listens to PlayerLevelManager::OnExperienceDelta for as long as `self` lives.
    static void Subscribe(const std::shared_ptr<PlayerLevelStatistic>& self);
    PlayerLevelStatistic(const PlayerLevelStatistic&) = delete;
    PlayerLevelStatistic& operator=(const PlayerLevelStatistic&) = delete;

    float LastSessionTime() const { return _lastSessionTime; }
    // LastSessionTime() + the run's game time.
    float CurrentSessionTime() const;

    void ListenExperienceDelta(float delta);

    float AverageLevelExperience(std::int32_t level) const;
    float AverageTimeExperience(float period) const;
    float AverageSessionExperience() const;

    // floor(x / 0.01) x 0.01: towards minus infinity.
    static float FloorHundredth(float value);

private:
    using Rows = std::vector<std::shared_ptr<LevelStatisticData>>;
    // The rows of the current slot (empty without one).
    static Rows LoadRows();
    // Sum of the deltas over (largest Time - smallest Time); 0 for fewer than two rows or a zero span.
    static float AverageOverSpan(const Rows& rows);

    GameStatisticManager& owner_;  // owns this statistic
    float _lastSessionTime = 0.0f;
};

}  // namespace Game::Statistic
