#pragma once
// The extractor's upgrade panel: a plain panel that gets the upgrade controller injected; setting it
// up is the panel's own set-up, and it does nothing more yet.
#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIController.h"
#include "Game/Core/BuildSystem/Upgrade/UpgradeController.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class ExtractorUpgradeUIController
    : public Architecture::Core::View::UIController,
      public Architecture::Core::View::IControllerHandler<Game::BuildSystem::Upgrade::UpgradeController> {
protected:
    void Initialize() override { UIController::Initialize(); }
};

ENGINE_TYPE(ExtractorUpgradeUIController, "Game.UI.ExtractorUpgradeUIController")
    .Base<Architecture::Core::View::UIController>();

}  // namespace Game::UI
