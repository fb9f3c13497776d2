/*
 * Logs each experience change as a row and computes averages from the logged rows. Subscribe
 * connects ListenExperienceDelta to the level manager's event, which then writes one row per
 * change to the current game database. The averages load the rows afresh at each call, filter them
 * and divide experience by seconds. Total play time is _lastSessionTime, taken from the last row
 * at construction, plus the time of this run.
 */
#include "Game/Statistic/PlayerLevelStatistic.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Statistic/GameStatisticManager.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace Game::Statistic {

using Game::DataBase::DataBaseManager;
using Game::Player::PlayerLevelManager;

namespace {
// Without a current runtime there is no game clock to read, so the run time counts as 0.
float RunTime() { return Engine::Runtime::HasCurrent() ? Engine::Time::GameTime() : 0.0f; }
}  // namespace

PlayerLevelStatistic::PlayerLevelStatistic(GameStatisticManager& owner) : owner_(owner) {
    const Rows rows = LoadRows();
    if (!rows.empty()) {
        const auto& last = rows.back();
        // Play time continues from the last row of another run: if its Time is 120.5, this run
        // stands at 130.5 after 10 seconds. A row of the same session is not used, because RunTime
        // already counts its seconds.
        if (last->SessionId != owner_.SessionId()) _lastSessionTime = last->Time;
    }
}

void PlayerLevelStatistic::Subscribe(const std::shared_ptr<PlayerLevelStatistic>& self) {
    // Bound to the statistic's life: released, it is skipped and dropped (also at program exit,
    // whichever of the two statics goes first).
    PlayerLevelManager::OnExperienceDelta().Add(self, &PlayerLevelStatistic::ListenExperienceDelta);
}

float PlayerLevelStatistic::CurrentSessionTime() const { return _lastSessionTime + RunTime(); }

// Rounds down, not to the nearest: 1.239 becomes 123.9, then 123, then 1.23. Negative values move
// away from zero, so -1.231 gives -1.24.
float PlayerLevelStatistic::FloorHundredth(float value) { return std::floor(value / 0.01f) * 0.01f; }

// No database, no table and a failed read all give an empty list, so the averages come out as 0
// instead of throwing.
PlayerLevelStatistic::Rows PlayerLevelStatistic::LoadRows() {
    auto db = DataBaseManager::GameDataBase();
    if (!db) return {};
    try {
        auto table = db->Table<LevelStatisticData>();
        return table ? *table : Rows{};
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[PlayerLevelStatistic] Cannot read LevelStatisticData: ") + e.what());
        return {};
    }
}

void PlayerLevelStatistic::ListenExperienceDelta(float delta) {
    const std::int32_t sessionId = owner_.SessionId();
    std::int32_t level = 0;
    if (auto* player = Game::Player::PlayerObject::Instance())
        if (auto* levels = player->LevelController.Get()) level = levels->Level();
    // Read once, so that SessionTime and Time in the row describe the same moment.
    const float time = RunTime();
    auto row = std::make_shared<LevelStatisticData>(sessionId, level, delta, FloorHundredth(time),
                                                    FloorHundredth(_lastSessionTime + time));
    auto db = DataBaseManager::GameDataBase();
    if (!db) return;
    // A refused write must not undo the experience change that is being announced.
    try {
        db->WriteSingle(row, true);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[PlayerLevelStatistic] Cannot log " + row->ToString() + ": " + e.what());
    }
}

// Experience per second between the earliest and the latest row: deltas 10, 20 and 30 at times
// 100, 110 and 130 give 60 / 30 = 2. The rows may come in any order, but the list must hold no
// null.
float PlayerLevelStatistic::AverageOverSpan(const Rows& rows) {
    if (rows.size() < 2) return 0.0f;
    float sum = 0.0f;
    float lowest = rows.front()->Time, highest = rows.front()->Time;
    for (const auto& r : rows) {
        sum += r->ExperienceDelta;
        lowest = std::min(lowest, r->Time);
        highest = std::max(highest, r->Time);
    }
    const float span = highest - lowest;
    // Rows logged within the same hundredth of a second can share one Time; this avoids dividing
    // by zero.
    if (span == 0.0f) return 0.0f;
    return FloorHundredth(sum / span);
}

float PlayerLevelStatistic::AverageLevelExperience(std::int32_t level) const {
    Rows rows = LoadRows();
    std::erase_if(rows, [level](const auto& r) { return r->Level != level; });
    return AverageOverSpan(rows);
}

// Averages over the last `period` seconds of play time. With now at 200 and a period of 60, rows
// later than 140 count and one at exactly 140 does not; a sum of 90 gives 1.5. The divisor is the
// whole period, even if less has been played.
float PlayerLevelStatistic::AverageTimeExperience(float period) const {
    if (period == 0.0f) return 0.0f;
    const float now = CurrentSessionTime();
    float sum = 0.0f;
    for (const auto& r : LoadRows())
        if (r->Time + period > now) sum += r->ExperienceDelta;
    return FloorHundredth(sum / period);
}

float PlayerLevelStatistic::AverageSessionExperience() const {
    Rows rows = LoadRows();
    const std::int32_t session = owner_.SessionId();
    // Keeps the rows of this run; with fewer than two of them the average is 0.
    std::erase_if(rows, [session](const auto& r) { return r->SessionId != session; });
    return AverageOverSpan(rows);
}

}  // namespace Game::Statistic
