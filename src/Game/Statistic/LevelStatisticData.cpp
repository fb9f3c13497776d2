/*
 * Registers the row type as a game table and turns a row into text, which PlayerLevelStatistic
 * logs when a write fails.
 */
#include "Game/Statistic/LevelStatisticData.h"

#include "Game/Core/DataBase/GameTables.h"
#include "engine/text/Invariant.h"

namespace Game::Statistic {

namespace {
// Exists for the call that initializes it, which runs during static initialization; the value
// itself is not read here.
[[maybe_unused]] const bool levelStatisticTable =
    Game::DataBase::GameTables::Register<LevelStatisticData>("LevelStatisticData");
}

std::string LevelStatisticData::ToString() const {
    return "[SessionId " + std::to_string(SessionId) + ", Level " + std::to_string(Level) + ", ExperienceDelta " +
           Engine::Invariant::FormatFloat(ExperienceDelta) + ", SessionTime " +
           Engine::Invariant::FormatFloat(SessionTime) + ", Time " + Engine::Invariant::FormatFloat(Time) + "]";
}

}  // namespace Game::Statistic
