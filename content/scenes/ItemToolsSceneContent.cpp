/*
 * Creates the lootbox controller, the drop scanner and the quick-slot manager in the game scene,
 * then attaches interface parts to screens already on the canvas. The screens are found by path,
 * so they have to be built before BuildGameScene runs; a path that is not found leaves its part
 * out. Both quick-slot rows go to the one manager, whose model Summary lists.
 */
#include "ItemToolsSceneContent.h"
#include "LootboxLogContent.h"

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Architecture/Core/View/UIControllerParent.h"
#include "CommonCode/Portable/UI/Buttons/GameNotificationView.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "Game/Core/CraftSystem/UI/CraftIndicatorView.h"
#include "Game/Core/CraftSystem/UI/InventoryIndicatorView.h"
#include "Game/Core/Storage/Inventory/QuickSlots/QuickSlotsManager.h"
#include "Game/Drop/DropScanner.h"
#include "Game/Lootbox/LootboxController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

namespace {

using Game::QuickSlots::QuickSlotsUIController;

// Returns null when the path does not resolve, which callers take as a reason to skip that part.
Engine::SceneObject* Under(Engine::SceneObject& canvas, const char* path) {
    Engine::Transform* found = canvas.GetTransform().Find(path);
    return found ? found->Owner() : nullptr;
}

// Builds the same row for both screens, with "Content_Root" in place before the spawner is added
// and reset. Only a row for use gets the confirmation question.
QuickSlotsUIController* Row(Engine::SceneObject& parent, bool use) {
    Engine::SceneObject* object = Engine::CreateChild(parent, "QuickSlots");
    Engine::CreateChild(*object, "Content_Root");
    object->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>()->Reset();
    auto* row = object->AddComponent<QuickSlotsUIController>();
    row->IsUse = use;
    row->slotTemplate = QuickSlotsUIController::CreateSlotTemplate(*object, "QuickSlot");
    if (use) {
        Engine::SceneObject* question = Engine::CreateChild(*object, "Confirm");
        Engine::CreateChild(*question, "Text")->AddComponent<Engine::Text>();
        // The question starts hidden; the row keeps a reference through which it can be shown.
        question->SetActive(false);
        row->confirmation = question;
    }
    return row;
}

// View must have an indicator field that accepts a GameNotificationView. The view goes on the
// button, while the notification sits on its "Badge" child above the "Count" text.
template <class View>
void Badge(Engine::SceneObject& parent, const char* name) {
    Engine::SceneObject* button = Engine::CreateChild(parent, name);
    Engine::SceneObject* badge = Engine::CreateChild(*button, "Badge");
    Engine::CreateChild(*badge, "Count")->AddComponent<Engine::Text>();
    auto* notification = badge->AddComponent<Patterns::Portable::UI::Buttons::GameNotificationView>();
    notification->Reset();
    button->AddComponent<View>()->indicator = notification;
}

}  // namespace

void ItemToolsSceneContent::BuildGameScene(const GameSceneContext& scene) {
    Engine::SceneObject* canvasObject = scene.canvas;
    Engine::SceneObject* lootboxes = Engine::SceneObject::Create("Lootboxes");
    auto* controller = lootboxes->AddComponent<Game::LootboxController>();
    lootboxes->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(controller)};
    Engine::SceneObject::Create("DropScanner")->AddComponent<Game::Drop::DropScanner>();
    auto* quickSlots = Engine::SceneObject::Create("QuickSlots")->AddComponent<Game::QuickSlots::QuickSlotsManager>();
    // The managers above exist even without a canvas; only the interface parts depend on it.
    if (!canvasObject) return;

    if (Engine::SceneObject* panels = Under(*canvasObject, "GameScreens/ShopCanvas/ShopPanels"))
        LootboxLogContent::BuildRoulette(*panels);
    if (Engine::SceneObject* hud = Under(*canvasObject, "GameScreens/HudCanvas")) {
        quickSlots->_uiController = Row(*hud, true);
        Badge<Game::Craft::CraftIndicatorView>(*hud, "CraftButton");
        Badge<Game::Craft::InventoryIndicatorView>(*hud, "InventoryButton");
    }
    if (Engine::SceneObject* inventory = Under(*canvasObject, "GameScreens/PlayerCanvas/InventoryMenu"))
        quickSlots->_inventoryController = Row(*inventory, false);
}

std::string ItemToolsSceneContent::Summary() {
    // HasInstance() is asked first, so Instance() is called only when there is a manager. No
    // manager or no model gives an empty string.
    auto* manager =
        Game::QuickSlots::QuickSlotsManager::HasInstance() ? Game::QuickSlots::QuickSlotsManager::Instance() : nullptr;
    auto* bar = manager ? manager->Model() : nullptr;
    if (!bar) return {};
    std::string shown;
    // An empty slot is listed as "-", so positions stay readable: three slots with only the second
    // filled give "3 (-, NAME, -)".
    for (const auto& entry : bar->AvailableSlots())
        shown += std::string(shown.empty() ? "" : ", ") + (entry ? entry->Name() : "-");
    return "  quick slots: " + std::to_string(bar->AvailableSlots().size()) + " (" + shown + ")\n";
}

}  // namespace Content::Scenes
