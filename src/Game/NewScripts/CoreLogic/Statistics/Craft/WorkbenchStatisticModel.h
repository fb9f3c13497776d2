#pragma once
// The scene model of the crafted counts per workbench: the persisted totals (WorkbenchStatisticsData,
// written at once when the application pauses, not on the resume, and when it quits) and the counts
// of this run (`_sessionData`, made empty with the model, never saved). Nothing in the game adds
// counts yet.
//
// `WorkbenchModel()`: the statistics WorkbenchModel registered when this model initialized (looked
// up once; none when it registered later or is gone).
#include <cstdint>
#include <memory>
#include <string>

#include "Architecture/Core/Model/ModelMono.h"
#include "Architecture/Providers/State/IDataHandler.h"
#include "Game/NewScripts/CoreLogic/Statistics/Craft/WorkbenchModel.h"
#include "Game/NewScripts/CoreLogic/Statistics/Craft/WorkbenchStatisticData.h"
#include "engine/core/Ref.h"

namespace Game::NewScripts::CoreLogic::Statistics::Craft {

class WorkbenchStatisticModel : public Architecture::Core::Model::ModelMono,
                                public Architecture::State::Providers::IDataHandler<WorkbenchStatisticsData> {
public:
    void Initialize() override;

    void AddWorkbenchCrafted(const std::string& workbenchId, std::int32_t itemId, std::int32_t crafted);
    std::int32_t GetWorkbenchCrafted(const std::string& workbenchId, std::int32_t itemId) const;
    std::int32_t GetWorkbenchCraftedSession(const std::string& workbenchId, std::int32_t itemId) const;
    Craft::WorkbenchModel* WorkbenchModel() const { return _workbenchModel.Get(); }

    std::shared_ptr<WorkbenchStatisticsData> Data(
        Architecture::State::Providers::DataTag<WorkbenchStatisticsData> = {}) const override {
        return _data;
    }
    // A none record is refused (the counts stay).
    void InjectData(std::shared_ptr<WorkbenchStatisticsData> data) override;
    void StateUpdated() override {}

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Serialize(); }

private:
    Engine::Ref<Craft::WorkbenchModel> _workbenchModel;
    std::shared_ptr<WorkbenchStatisticsData> _data = std::make_shared<WorkbenchStatisticsData>();
    WorkbenchStatisticsData _sessionData;
};

}  // namespace Game::NewScripts::CoreLogic::Statistics::Craft

ENGINE_TYPE_AS(StatisticsCraftWorkbenchStatisticModel,
               Game::NewScripts::CoreLogic::Statistics::Craft::WorkbenchStatisticModel,
               "_Game.NewScripts.CoreLogic.Statistics.Craft.WorkbenchStatisticModel")
    .Base<Architecture::Core::Model::ModelMono>();
