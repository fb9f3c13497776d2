/*
 * Displays the cost of an upgrade and sends the player's answer to the upgrade controller.
 * SpawnRecipes fills the result slot and the cost slots, while SetCanUpgrade separately decides
 * whether the upgrade button is there, so whoever opens the popup calls both. The upgrade button
 * leads to ConfirmUpgrade, which also hides the popup. Pressing a cost slot leads to the crafting
 * menu instead.
 */
#include "Game/Core/BuildSystem/Upgrade/BuildingUpgradePopupUIController.h"

#include <memory>
#include <string>

#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/BuildSystem/Upgrade/UpgradeController.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/CraftSystem/UI/CraftingMenuUIController.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "engine/core/SceneObject.h"

namespace Game::BuildSystem::Upgrade {

namespace {

std::shared_ptr<Engine::Sprite> Icon(std::int32_t itemId) {
    auto* sprites = ::SpriteManager::Instance();
    return sprites ? sprites->ToSprite(itemId) : nullptr;
}

// The crafting menu, showing the recipes that make the resource.
void OpenCraftingFor(std::int32_t resourceId) {
    if (auto* ui = Game::UI::GameUIManager::Instance())
        if (auto* canvas = ui->SetActiveController<Game::UI::PlayerCanvasUIController>())
            canvas->SetActiveController<Game::Craft::UI::CraftingMenuUIController>();
    // The selection is made on the crafting model even when no UI manager or canvas was found
    // above.
    auto* crafter = Game::Craft::CraftController::Instance();
    if (auto* model = crafter ? crafter->Model() : nullptr)
        model->SelectRecipe(
            Game::Craft::CraftPivots{std::make_shared<Game::DataBase::Classes::CraftPivot>(resourceId, 1)});
}

}  // namespace

// Starts hidden; UpgradeController::StartUpgrade activates it when there is a cost to show.
void BuildingUpgradePopupUIController::Initialize() {
    UIController::Initialize();
    SetActive(false);
}

void BuildingUpgradePopupUIController::Subscribe() {
    if (auto* button = _upgradeButton.Get())
        upgradeClick_ = button->OnClick().AddListener(this, [this] { UpgradeButton(); });
    if (auto* button = _closeButton.Get()) closeClick_ = button->OnClick().AddListener(this, [this] { CloseButton(); });
}

// The tokens stored by Subscribe identify the listeners, so other listeners on the same buttons
// stay.
void BuildingUpgradePopupUIController::Unsubscribe() {
    if (auto* button = _upgradeButton.Get()) button->OnClick().RemoveListener(upgradeClick_);
    if (auto* button = _closeButton.Get()) button->OnClick().RemoveListener(closeClick_);
}

void BuildingUpgradePopupUIController::SetCanUpgrade(bool state) {
    if (auto* button = _upgradeButton.Get()) button->Owner()->SetActive(state);
}

// The selection is read when the button is pressed, not when the popup opened. With no model or
// selection, null is passed, and ConfirmUpgrade then hides the popup, logs an error and stops.
void BuildingUpgradePopupUIController::UpgradeButton() {
    auto* upgrades = UpgradeController();
    auto* model = upgrades ? upgrades->Model() : nullptr;
    if (upgrades) upgrades->ConfirmUpgrade(true, model ? model->SelectedObject() : nullptr);
}

// No answer reaches the controller: the model's selection stays and OnUpgrade is not raised, so
// the upgrade list is not rebuilt.
void BuildingUpgradePopupUIController::CloseButton() { SetActive(false); }

// The id is a row's RecepieId, used to look up the recipe whose ResultId gives the icon. An
// unknown id leaves the slot cleared, with no icon set.
void BuildingUpgradePopupUIController::InitializeResult(std::int32_t pivotId) {
    auto* result = _result.Get();
    if (!result) return;
    result->Clear();
    const auto pivot = Game::Craft::CraftModel::GetCraftPivotById(pivotId);
    if (auto* image = result->ImageModule(); image && pivot) image->SetSpriteValue(Icon(pivot->ResultId));
}

void BuildingUpgradePopupUIController::SpawnRecipes(const Game::Craft::CraftRecords& rows) {
    auto* slots = spawner.Get();
    // Done before the check for empty rows, so the costs of an earlier construction do not linger.
    if (slots) slots->DespawnAll();
    if (rows.empty()) return;
    InitializeResult(rows.front()->RecepieId);
    // Checked this late so that the result icon is still updated when there is no spawner.
    if (!slots) return;
    for (const auto& row : rows) {
        auto* slot = row ? dynamic_cast<SimpleUISlot*>(slots->Spawn()) : nullptr;
        if (!slot) continue;
        slot->Clear();
        Fill(*slot, *row);
    }
}

void BuildingUpgradePopupUIController::Fill(SimpleUISlot& slot, const Game::DataBase::Classes::CraftRecord& row) {
    auto* crafter = Game::Craft::CraftController::Instance();
    auto* model = crafter ? crafter->Model() : nullptr;
    // What is held: the lack for no unit at all.
    const std::int32_t have = model ? model->GetLackResources(row, 0) : 0;
    if (auto* text = slot.TextModule()) {
        text->SetTextValue(std::to_string(have) + "/" + std::to_string(row.ResourceCount));
        // Strictly less, so an exact amount counts as enough: holding 3 of 5 shows "3/5" tinted, 5
        // of 5 shows "5/5" in white. Without a crafting model have is 0, which shows "0/5" tinted.
        text->SetColorValue(have < row.ResourceCount ? LackTint : White);
    }
    if (auto* image = slot.ImageModule()) {
        image->SetSpriteValue(Icon(row.ResourceId));
        image->SetColorValue(White);
    }
    if (auto* button = slot.ButtonModule()) {
        // The callback runs after this call has returned, so it captures a copy of the id and not
        // the row, which is only a reference here.
        const std::int32_t resourceId = row.ResourceId;
        button->SetCallback([resourceId](SimpleUISlot*, const std::any&) { OpenCraftingFor(resourceId); });
    }
}

}  // namespace Game::BuildSystem::Upgrade
