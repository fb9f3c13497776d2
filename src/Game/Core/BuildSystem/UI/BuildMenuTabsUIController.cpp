/*
 * Connects three tab buttons to the lists they fill, and keeps the upgrade tab's visibility
 * current. The click handlers exist only between Subscribe() and Unsubscribe(), which share one
 * token per button.
 */
#include "Game/Core/BuildSystem/UI/BuildMenuTabsUIController.h"

namespace Scripts::Game::Core::BuildSystem::UI {

void BuildMenuTabsUIController::UpdateState() {
    auto* upgrades = upgradeUIController.Get();
    // A missing upgrade list counts as having no upgrades, so the button is hidden in that case
    // too.
    if (auto* button = upgradeButton.Get()) button->Owner()->SetActive(upgrades && upgrades->HasUpgrades());
}

void BuildMenuTabsUIController::Subscribe() {
    if (auto* button = constructionsButton.Get())
        constructions_ = button->OnClick().AddListener(this, [this] {
            // The list reference is resolved at the click, not at subscription, so a list assigned
            // later still works.
            if (auto* list = recipesUIController.Get()) list->CreateRecipes();
        });
    if (auto* button = furnitureButton.Get())
        furniture_ = button->OnClick().AddListener(this, [this] {
            if (auto* list = recipesUIController.Get()) list->CreateFurniture();
        });
    if (auto* button = upgradeButton.Get())
        upgrade_ = button->OnClick().AddListener(this, [this] {
            if (auto* list = upgradeUIController.Get()) list->UpdateConstructions();
        });
}

void BuildMenuTabsUIController::Unsubscribe() {
    if (auto* button = constructionsButton.Get()) button->OnClick().RemoveListener(constructions_);
    if (auto* button = furnitureButton.Get()) button->OnClick().RemoveListener(furniture_);
    if (auto* button = upgradeButton.Get()) button->OnClick().RemoveListener(upgrade_);
}

}  // namespace Scripts::Game::Core::BuildSystem::UI
