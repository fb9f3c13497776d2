#pragma once
// The persisted counters of StatisticsManager, stored as JSON under
// "_Game.NewScripts.CoreLogic.Statistics.StatisticManagerState".
#include <cstdint>
#include <map>
#include <string>

#include "engine/types/AnyValue.h"
#include "engine/types/TypeRegistry.h"

namespace Game::NewScripts::CoreLogic::Statistics {

struct StatisticManagerState {
    std::map<std::int64_t, std::int32_t> CollectedItems;  // item id -> finished crafts of that item
    std::map<std::string, std::int32_t> RepairedItems;    // construction item name -> assemblies
    std::map<std::string, Engine::AnyValue> Data;         // type -> object; never filled
};

}  // namespace Game::NewScripts::CoreLogic::Statistics

ENGINE_TYPE_AS(StatisticsStatisticManagerState, Game::NewScripts::CoreLogic::Statistics::StatisticManagerState,
               "_Game.NewScripts.CoreLogic.Statistics.StatisticManagerState")
    .Field("CollectedItems", &Game::NewScripts::CoreLogic::Statistics::StatisticManagerState::CollectedItems)
    .Field("RepairedItems", &Game::NewScripts::CoreLogic::Statistics::StatisticManagerState::RepairedItems)
    .Field("Data", &Game::NewScripts::CoreLogic::Statistics::StatisticManagerState::Data);
