#pragma once
// The build menu's tab buttons: while shown, constructions fills the recipe list (CreateRecipes),
// furniture the furniture list (CreateFurniture) and upgrade the upgrade list (UpdateConstructions).
// Every frame UpdateState() shows the upgrade button only while any upgradeable construction is indexed.
#include "Architecture/Core/View/UIController.h"
#include "Game/Core/BuildSystem/UI/BuildRecipesUIController.h"
#include "Game/Core/BuildSystem/UI/BuildUpgradeUIController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

namespace Scripts::Game::Core::BuildSystem::UI {

class BuildMenuTabsUIController : public Architecture::Core::View::UIController {
public:
    // Scene data.
    Engine::Ref<BuildRecipesUIController> recipesUIController;
    Engine::Ref<BuildUpgradeUIController> upgradeUIController;
    Engine::Ref<Engine::Button> constructionsButton;
    Engine::Ref<Engine::Button> furnitureButton;
    Engine::Ref<Engine::Button> upgradeButton;

    void UpdateState();
    void OnFrame() override { UpdateState(); }

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::EventToken constructions_;
    Engine::EventToken furniture_;
    Engine::EventToken upgrade_;
};

}  // namespace Scripts::Game::Core::BuildSystem::UI
