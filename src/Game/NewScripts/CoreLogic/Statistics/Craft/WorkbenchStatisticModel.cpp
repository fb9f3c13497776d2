/*
 * Records each craft in two parallel tallies, one persisted and one for this run, and answers
 * queries from either. A loaded record replaces only the persisted tally, so the session counts
 * carry on across InjectData.
 */
#include "Game/NewScripts/CoreLogic/Statistics/Craft/WorkbenchStatisticModel.h"

#include "Architecture/Core/Model/ModelManager.h"
#include "engine/log/Debug.h"

namespace Game::NewScripts::CoreLogic::Statistics::Craft {

void WorkbenchStatisticModel::Initialize() {
    auto* registry = GetModelManager();
    _workbenchModel = registry ? registry->GetModel<Craft::WorkbenchModel>() : nullptr;
}

void WorkbenchStatisticModel::AddWorkbenchCrafted(const std::string& workbenchId, std::int32_t itemId,
                                                  std::int32_t crafted) {
    // With 10 already in the loaded record, crafting 3 makes GetWorkbenchCrafted return 13 and
    // GetWorkbenchCraftedSession 3.
    _sessionData.AddWorkbenchCrafted(workbenchId, itemId, crafted);
    _data->AddWorkbenchCrafted(workbenchId, itemId, crafted);
}

std::int32_t WorkbenchStatisticModel::GetWorkbenchCrafted(const std::string& workbenchId, std::int32_t itemId) const {
    return _data->Crafted(workbenchId, itemId);
}

std::int32_t WorkbenchStatisticModel::GetWorkbenchCraftedSession(const std::string& workbenchId,
                                                                 std::int32_t itemId) const {
    return _sessionData.Crafted(workbenchId, itemId);
}

void WorkbenchStatisticModel::InjectData(std::shared_ptr<WorkbenchStatisticsData> data) {
    if (!data) {
        Engine::Debug::LogWarning("[WorkbenchStatisticModel] No record handed in: the counts stay", this);
        return;
    }
    // Counts added before this call stay in the old record; they are not merged into the new one.
    _data = std::move(data);
}

void WorkbenchStatisticModel::OnApplicationPause(bool paused) {
    if (paused) Serialize();
}

}  // namespace Game::NewScripts::CoreLogic::Statistics::Craft
