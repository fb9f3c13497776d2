#include "GameScreensSceneContent.h"

#include "Architecture/Core/View/UIControllerParent.h"
#include "CommonCode/Portable/UI/Buttons/GameNotificationView.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "Game/Core/CraftSystem/UI/CraftingMenuUIController.h"
#include "Game/Core/Storage/Inbox/InboxUIController.h"
#include "Game/UI/ChestUIController.h"
#include "Game/UI/ContextMenuController.h"
#include "Game/UI/CraftProgressUIController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/InventoryUIController.h"
#include "Game/UI/ItemTransferUIController.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/ItemInfoController.h"
#include "Game/UI/LogController.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "Game/UI/ShopCanvasUIController.h"
#include "Game/Shop/ShopMenuUIController.h"
#include "engine/ui/Button.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

namespace {

using Architecture::Core::View::UIController;
using Architecture::Core::View::UIControllerParent;

template <class T>
T* Screen(Engine::SceneObject& parent, const char* name) {
    auto* view = Engine::CreateChild(parent, name)->AddComponent<T>();
    view->Reset();
    return view;
}

void BuildInbox(Engine::SceneObject& panels) {
    auto* inboxPanel = Screen<UIController>(panels, "Inbox");
    Engine::SceneObject& object = *inboxPanel->Owner();
    auto* inbox = object.AddComponent<Game::InboxUIController>();
    auto* list = Engine::CreateChild(object, "List");
    Engine::CreateChild(*list, "Content_Root");
    inbox->spawner = list->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
    inbox->spawner->Reset();
    inbox->itemSlot = Game::InboxUIController::CreateSlotTemplate(object, "InboxItem");
    inbox->infoSlot = Game::InboxUIController::CreateSlotTemplate(object, "InboxInfo");
    auto* badge = Engine::CreateChild(object, "Badge");
    Engine::CreateChild(*badge, "Count")->AddComponent<Engine::Text>();
    inbox->indicator = badge->AddComponent<Patterns::Portable::UI::Buttons::GameNotificationView>();
    inbox->indicator->Reset();
}

// The inventory grid and, beside it, the item-transfer panel (slot, fill button, hint, description).
void BuildInventory(Engine::SceneObject& menu, Game::UI::ItemTransferUIController*& transfer) {
    auto* grid = Screen<Game::UI::InventoryUIController>(menu, "InventoryGrid");
    grid->_rootTransform = Engine::CreateChild(*grid->Owner(), "Slots");
    grid->_slotPrefab = Game::UI::InventoryUIController::CreateSlotTemplate(*grid->Owner());
    transfer = Screen<Game::UI::ItemTransferUIController>(menu, "ItemTransfer");
    Engine::SceneObject& object = *transfer->Owner();
    transfer->_rootTransform = Engine::CreateChild(object, "Slot");
    transfer->_slotPrefab = Game::UI::ItemTransferUIController::CreateSlotTemplate(object);
    transfer->_fillButton = Engine::CreateChild(object, "Fill")->AddComponent<Engine::Button>();
    transfer->ReciverTipText = Engine::CreateChild(object, "Hint")->AddComponent<Engine::Text>();
    transfer->DescriptionText = Engine::CreateChild(object, "Description")->AddComponent<Engine::Text>();
}

// The full-screen fade, inactive while idle.
void BuildOverlay(Engine::SceneObject& canvas) {
    Engine::SceneObject* overlay = Engine::CreateChild(canvas, "Overlay");
    auto* manager = overlay->AddComponent<Game::UI::OverlayManager>();
    Engine::SceneObject* fade = Engine::CreateChild(*overlay, "Fade");
    manager->FadeImage = fade->AddComponent<Engine::Image>();
    manager->FadeImage->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    fade->SetActive(false);
}

}  // namespace

void GameScreensSceneContent::BuildGameScene(const GameSceneContext& scene) {
    Engine::SceneObject* canvasObject = scene.canvas;
    if (!canvasObject) return;
    Engine::SceneObject* screens = Engine::CreateChild(*canvasObject, "GameScreens");
    auto* manager = screens->AddComponent<Game::UI::GameUIManager>();

    auto* hud = Screen<Game::UI::GameCanvasUIController>(*screens, "HudCanvas");
    hud->Hud = hud->Owner();
    Screen<Game::UI::ItemInfoController>(*hud->Owner(), "ItemInfo");
    Screen<Game::UI::LogController>(*hud->Owner(), "ItemLog");

    auto* player = Screen<Game::UI::PlayerCanvasUIController>(*screens, "PlayerCanvas");
    auto* inventory = Screen<Game::UI::InventoryMenuUIController>(*player->Owner(), "InventoryMenu");
    auto* chest = Screen<Game::UI::ChestUIController>(*inventory->Owner(), "Chest");
    Game::UI::ItemTransferUIController* transfer = nullptr;
    BuildInventory(*inventory->Owner(), transfer);
    auto* crafting = Screen<Game::Craft::UI::CraftingMenuUIController>(*player->Owner(), "CraftingMenu");
    auto* progress = Screen<Game::UI::CraftProgressUIController>(*crafting->Owner(), "CraftProgress");
    progress->ProgressText = Engine::CreateChild(*progress->Owner(), "Time")->AddComponent<Engine::Text>();
    progress->ProgressFill = Engine::CreateChild(*progress->Owner(), "Fill")->AddComponent<Engine::Image>();

    auto* shop = Screen<Game::UI::ShopCanvasUIController>(*screens, "ShopCanvas");
    auto* shopPanels = Screen<UIControllerParent>(*shop->Owner(), "ShopPanels");
    BuildInbox(*shopPanels->Owner());
    Screen<ShopMenuUIController>(*shopPanels->Owner(), "ShopMenu");

    // The switchable panels of each parent, as the editor sets them.
    manager->panels = {Engine::Ref<UIController>(hud), Engine::Ref<UIController>(player),
                       Engine::Ref<UIController>(shop)};
    player->panels = {Engine::Ref<UIController>(inventory), Engine::Ref<UIController>(crafting)};
    inventory->panels = {Engine::Ref<UIController>(chest), Engine::Ref<UIController>(transfer)};
    shop->panels = {Engine::Ref<UIController>(shopPanels)};
    manager->CollectChildren();
    shopPanels->CopyChildrenToPanels();
    if (auto* root = canvasObject->GetComponent<UIControllerParent>()) root->CollectChildren();
    BuildOverlay(*canvasObject);
}

}  // namespace Content::Scenes
