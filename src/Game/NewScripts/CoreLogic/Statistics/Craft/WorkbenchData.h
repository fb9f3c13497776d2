#pragma once
// The constructions whose upgrade dialog the player answered, stored as JSON under
// "_Game.NewScripts.CoreLogic.Statistics.Craft.WorkbenchesData". `Level` has no writer and stays 0.
#include <cstdint>
#include <map>
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Game::NewScripts::CoreLogic::Statistics::Craft {

struct WorkbenchData {
    std::string WorkbenchType;  // the construction's item name
    std::int32_t Level = 0;
};

struct WorkbenchesData {
    std::map<std::string, Craft::WorkbenchData> WorkbenchData;  // construction item name -> entry
};

}  // namespace Game::NewScripts::CoreLogic::Statistics::Craft

ENGINE_TYPE_AS(StatisticsCraftWorkbenchData, Game::NewScripts::CoreLogic::Statistics::Craft::WorkbenchData,
               "_Game.NewScripts.CoreLogic.Statistics.Craft.WorkbenchData")
    .Field("WorkbenchType", &Game::NewScripts::CoreLogic::Statistics::Craft::WorkbenchData::WorkbenchType)
    .Field("Level", &Game::NewScripts::CoreLogic::Statistics::Craft::WorkbenchData::Level);
ENGINE_TYPE_AS(StatisticsCraftWorkbenchesData, Game::NewScripts::CoreLogic::Statistics::Craft::WorkbenchesData,
               "_Game.NewScripts.CoreLogic.Statistics.Craft.WorkbenchesData")
    .Field("WorkbenchData", &Game::NewScripts::CoreLogic::Statistics::Craft::WorkbenchesData::WorkbenchData);
