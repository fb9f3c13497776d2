/*
 * Shows or hides the upgrade button as chests are selected, and opens the upgrade popup on a
 * click. A chest event leads to UpdateButtonState, which hands the chest's component to the hub's
 * upgrade controller; the click passes no component and relies on that earlier hand-over.
 * Subscribe and Unsubscribe attach and detach both listeners.
 */
#include "Game/Core/BuildSystem/Upgrade/UpgradeUIController.h"

#include "Game/Core/BuildSystem/BuildController.h"
#include "Game/Core/BuildSystem/Upgrade/UpgradeController.h"
#include "Game/Modules/GameInteractables/ChestModule.h"
#include "Game/UI/ChestController.h"
#include "engine/core/SceneObject.h"

namespace Game::BuildSystem::Upgrade {

Game::BuildSystem::Upgrade::UpgradeController* UpgradeUIController::UpgradeController() const {
    auto* hub = BuildController::Instance();
    return hub ? hub->UpgradeController() : nullptr;
}

Game::UI::ChestController* UpgradeUIController::ChestController() const {
    return Game::UI::ChestController::Instance();
}

void UpgradeUIController::Subscribe() {
    // Remembered so that Unsubscribe removes the token from the very controller that issued it,
    // even if Instance() answers differently by then.
    listened_ = ChestController();
    if (auto* chests = listened_.Get())
        chestToken_ = chests->OnChestSelected.Add(
            this, [this](Game::Interaction::GameInteractables::ChestModule* chest) { UpdateButtonState(chest); });
    if (auto* button = upgradeButton.Get()) clickToken_ = button->OnClick().AddListener(this, [this] { Upgrade(); });
}

void UpgradeUIController::Unsubscribe() {
    if (auto* chests = listened_.Get()) chests->OnChestSelected.Remove(chestToken_);
    listened_ = nullptr;
    if (auto* button = upgradeButton.Get()) button->OnClick().RemoveListener(clickToken_);
}

void UpgradeUIController::ShowButton(bool state) {
    if (auto* button = upgradeButton.Get()) button->Owner()->SetActive(state);
}

void UpgradeUIController::UpdateButtonState(Game::Interaction::GameInteractables::ChestModule* chest) {
    using Game::Core::Development::Components::UpgradeBalanceComponent;
    // A null or destroyed chest ends up like one without the component: the button hides.
    auto* component = Engine::Exists(chest) ? chest->Owner()->GetComponent<UpgradeBalanceComponent>() : nullptr;
    auto* upgrades = UpgradeController();
    if (!component || !upgrades) {
        ShowButton(false);
        return;
    }
    // Handed over even when CanUpgrade then says no, so the controller's selection does not depend
    // on the button being shown.
    upgrades->SetUpgradingObject(component);
    ShowButton(upgrades->CanUpgrade(component));
}

void UpgradeUIController::Upgrade() {
    if (auto* upgrades = UpgradeController()) upgrades->InvokeUpgradeView();
}

}  // namespace Game::BuildSystem::Upgrade
