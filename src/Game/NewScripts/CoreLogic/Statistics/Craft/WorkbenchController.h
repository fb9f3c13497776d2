#pragma once
// Lists the constructions whose upgrade dialog the player answered: on every
// UpgradeController::ConstructionUpgradeEvent (confirmed or declined) the construction's item name
// gets an entry in the statistics WorkbenchModel, its type text set to the name (a listed one only
// has that text rewritten). Subscribed in the framework's subscribe step, undone in the unsubscribe
// step. A namesake of the crafting workbench controller; they share nothing.
#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/Core/BuildSystem/Upgrade/UpgradeController.h"
#include "Game/NewScripts/CoreLogic/Statistics/Craft/WorkbenchModel.h"

namespace Game::NewScripts::CoreLogic::Statistics::Craft {

class WorkbenchController : public Architecture::Core::Controller::ControllerMono<Craft::WorkbenchModel> {
public:
    void Subscribe() override;
    void Unsubscribe() override;

    void UpgradeCraftEventHandler(Game::BuildSystem::Upgrade::UpgradeController::ConstructionUpgradeEvent& e);
};

}  // namespace Game::NewScripts::CoreLogic::Statistics::Craft

ENGINE_TYPE_AS(StatisticsCraftWorkbenchController, Game::NewScripts::CoreLogic::Statistics::Craft::WorkbenchController,
               "_Game.NewScripts.CoreLogic.Statistics.Craft.WorkbenchController")
    .Implements<Architecture::Core::Controller::IController>();
