#pragma once
// The chest screen's upgrade button. While shown it follows the chest screen's chest selection and its
// button; hidden, it follows neither.
//
// - `UpdateButtonState(chest)`: a chest whose object has an UpgradeBalanceComponent offers it to the
//   upgrade controller (SetUpgradingObject) and the button shows exactly when CanUpgrade holds;
//   otherwise the button hides.
// - `Upgrade()`: the hub's upgrade controller opens its popup for the selection (InvokeUpgradeView).
#include "Architecture/Core/View/UIController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace Game::Interaction::GameInteractables {
class ChestModule;
}
namespace Game::UI {
class ChestController;
}

namespace Game::BuildSystem::Upgrade {

class UpgradeController;

class UpgradeUIController : public Architecture::Core::View::UIController {
public:
    // scene data
    Engine::Ref<Engine::Button> upgradeButton;

    // The build hub's upgrade controller, or none.
    Game::BuildSystem::Upgrade::UpgradeController* UpgradeController() const;
    // The chest screen's controller, or none.
    Game::UI::ChestController* ChestController() const;

    void UpdateButtonState(Game::Interaction::GameInteractables::ChestModule* chest);
    void Upgrade();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void ShowButton(bool state);

    Engine::Ref<Game::UI::ChestController> listened_;
    Engine::EventToken chestToken_;
    Engine::EventToken clickToken_;
};

ENGINE_TYPE(UpgradeUIController, "Game.BuildSystem.Upgrade.UpgradeUIController")
    .Base<Architecture::Core::View::UIController>();

}  // namespace Game::BuildSystem::Upgrade
