#pragma once
// Crafted counts per workbench, stored as JSON under
// "_Game.NewScripts.CoreLogic.Statistics.Craft.WorkbenchStatisticsData".
//
// WorkbenchStatisticData: item id -> count, the key ALL_ITEMS (-1) holding the total of all items.
// WorkbenchStatisticsData: workbench key -> its data, the key ALL_BENCHES holding the totals over
// all workbenches. AddWorkbenchCrafted(bench, item, n) raises four entries by n: (bench, item),
// (bench, -1), (ALL_BENCHES, item), (ALL_BENCHES, -1); for bench ALL_BENCHES that is 2n on each.
#include <cstdint>
#include <map>
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Game::NewScripts::CoreLogic::Statistics::Craft {

struct WorkbenchStatisticData {
    static constexpr std::int32_t ALL_ITEMS = -1;

    std::map<std::int32_t, std::int32_t> CraftedItems;

    // +count under the id and under ALL_ITEMS (absent entries count as 0).
    void AddCrafted(std::int32_t id, std::int32_t count);
    // The count under the id, 0 when absent.
    std::int32_t Crafted(std::int32_t id) const;
};

struct WorkbenchStatisticsData {
    static inline const std::string ALL_BENCHES = "ALL_BENCHES";

    std::map<std::string, Craft::WorkbenchStatisticData> WorkbenchStatisticData;

    void AddWorkbenchCrafted(const std::string& workbenchId, std::int32_t itemId, std::int32_t count);
    // 0 when the workbench key or the item is absent.
    std::int32_t Crafted(const std::string& workbenchId, std::int32_t itemId) const;
};

}  // namespace Game::NewScripts::CoreLogic::Statistics::Craft

ENGINE_TYPE_AS(StatisticsCraftWorkbenchStatisticData,
               Game::NewScripts::CoreLogic::Statistics::Craft::WorkbenchStatisticData,
               "_Game.NewScripts.CoreLogic.Statistics.Craft.WorkbenchStatisticData")
    .Field("CraftedItems", &Game::NewScripts::CoreLogic::Statistics::Craft::WorkbenchStatisticData::CraftedItems);
ENGINE_TYPE_AS(StatisticsCraftWorkbenchStatisticsData,
               Game::NewScripts::CoreLogic::Statistics::Craft::WorkbenchStatisticsData,
               "_Game.NewScripts.CoreLogic.Statistics.Craft.WorkbenchStatisticsData")
    .Field("WorkbenchStatisticData",
           &Game::NewScripts::CoreLogic::Statistics::Craft::WorkbenchStatisticsData::WorkbenchStatisticData);
