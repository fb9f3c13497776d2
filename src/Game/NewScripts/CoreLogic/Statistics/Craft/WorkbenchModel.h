#pragma once
// The scene model of the constructions whose upgrade dialog was answered (WorkbenchesData). It gets
// its stored record when it registers and writes it at once when the application pauses (not on the
// resume) and when it quits. A namesake of the crafting screen's workbench model; they share nothing.
#include <memory>

#include "Architecture/Core/Model/ModelMono.h"
#include "Architecture/Providers/State/IDataHandler.h"
#include "Game/NewScripts/CoreLogic/Statistics/Craft/WorkbenchData.h"

namespace Game::NewScripts::CoreLogic::Statistics::Craft {

class WorkbenchModel : public Architecture::Core::Model::ModelMono,
                       public Architecture::State::Providers::IDataHandler<WorkbenchesData> {
public:
    std::shared_ptr<WorkbenchesData> Data(
        Architecture::State::Providers::DataTag<WorkbenchesData> = {}) const override {
        return _data;
    }
    // A none record is refused (the entries stay).
    void InjectData(std::shared_ptr<WorkbenchesData> data) override;
    void StateUpdated() override {}

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Serialize(); }

private:
    std::shared_ptr<WorkbenchesData> _data = std::make_shared<WorkbenchesData>();
};

}  // namespace Game::NewScripts::CoreLogic::Statistics::Craft

ENGINE_TYPE_AS(StatisticsCraftWorkbenchModel, Game::NewScripts::CoreLogic::Statistics::Craft::WorkbenchModel,
               "_Game.NewScripts.CoreLogic.Statistics.Craft.WorkbenchModel")
    .Base<Architecture::Core::Model::ModelMono>();
