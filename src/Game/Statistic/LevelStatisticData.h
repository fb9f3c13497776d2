#pragma once
// One logged change of the player's experience: a row of the slot's game table "LevelStatisticData"
// (no key column; rows are told apart by identity).
// - SessionId: the run that logged it (GameStatisticManager::SessionId).
// - Level: the player's level before the change.
// - ExperienceDelta: new experience minus old (negative for a decrease).
// - SessionTime: seconds of game time since this run started, rounded down to a multiple of 0.01.
// - Time: total play seconds of the slot (earlier runs + this one), rounded down the same way.
#include <cstdint>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Statistic {

class LevelStatisticData {
public:
    LevelStatisticData() = default;
    LevelStatisticData(std::int32_t sessionId, std::int32_t level, float experienceDelta, float sessionTime, float time)
        : SessionId(sessionId), Level(level), ExperienceDelta(experienceDelta), SessionTime(sessionTime), Time(time) {}

    std::int32_t SessionId = 0;
    std::int32_t Level = 0;
    float ExperienceDelta = 0.0f;
    float SessionTime = 0.0f;
    float Time = 0.0f;

    // "[SessionId {0}, Level {1}, ExperienceDelta {2}, SessionTime {3}, Time {4}]"
    std::string ToString() const;
};

ENGINE_TYPE(LevelStatisticData, "Game.Statistic.PlayerLevelStatistic+LevelStatisticData")
    .Attribute(Packages::SQLiteDatabase::TableAttribute{"LevelStatisticData"})
    .Field("SessionId", &LevelStatisticData::SessionId)
    .Field("Level", &LevelStatisticData::Level)
    .Field("ExperienceDelta", &LevelStatisticData::ExperienceDelta)
    .Field("SessionTime", &LevelStatisticData::SessionTime)
    .Field("Time", &LevelStatisticData::Time);

}  // namespace Game::Statistic
