/*
 * Keeps crafted counts at two levels, item within workbench, and raises the totals in the same
 * call. A total is therefore read with the same lookup as a single count, by passing ALL_ITEMS or
 * ALL_BENCHES as the key.
 */
#include "Game/NewScripts/CoreLogic/Statistics/Craft/WorkbenchStatisticData.h"

namespace Game::NewScripts::CoreLogic::Statistics::Craft {

void WorkbenchStatisticData::AddCrafted(std::int32_t id, std::int32_t count) {
    CraftedItems[id] += count;
    CraftedItems[ALL_ITEMS] += count;
}

std::int32_t WorkbenchStatisticData::Crafted(std::int32_t id) const {
    // find instead of operator[], so asking for an unknown id adds no entry to the stored map.
    const auto it = CraftedItems.find(id);
    return it == CraftedItems.end() ? 0 : it->second;
}

void WorkbenchStatisticsData::AddWorkbenchCrafted(const std::string& workbenchId, std::int32_t itemId,
                                                  std::int32_t count) {
    WorkbenchStatisticData[workbenchId].AddCrafted(itemId, count);
    WorkbenchStatisticData[ALL_BENCHES].AddCrafted(itemId, count);
}

std::int32_t WorkbenchStatisticsData::Crafted(const std::string& workbenchId, std::int32_t itemId) const {
    const auto it = WorkbenchStatisticData.find(workbenchId);
    return it == WorkbenchStatisticData.end() ? 0 : it->second.Crafted(itemId);
}

}  // namespace Game::NewScripts::CoreLogic::Statistics::Craft
