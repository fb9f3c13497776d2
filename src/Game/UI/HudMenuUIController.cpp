/*
 * Turns a HUD button press into a screen change by walking down a chain of controllers: each level
 * activates its child and returns a pointer used for the next step. A null at one level ends the
 * walk there, so levels already switched stay switched. The inventory and craft openings share one
 * helper, while the shop goes one level deeper and the build menu is reached by handle.
 */
#include "Game/UI/HudMenuUIController.h"

#include "Architecture/EventManager/EventManager.h"
#include "Game/Core/CraftSystem/UI/CraftingMenuUIController.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "Game/Shop/ShopMenuUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "Game/UI/ShopCanvasUIController.h"
#include "Services/ConcreteServices/Analytics/CompleteAnalyticsEvent.h"

namespace Game::UI {

namespace {
void ClearBadge(const Engine::Ref<HudMenuUIController::Badge>& badge) {
    if (auto* b = badge.Get()) b->Clear();
}

template <class Panel>
void OpenPlayerPanel() {
    // The canvas pointer comes from the root's switch call, so the panel can't be selected before
    // its canvas.
    auto* root = GameUIManager::Instance();
    if (auto* canvas = root ? root->SetActiveController<PlayerCanvasUIController>() : nullptr)
        canvas->SetActiveController<Panel>();
}
}  // namespace

void HudMenuUIController::OpenInventoryMenu() {
    ClearBadge(Inventory);
    OpenPlayerPanel<InventoryMenuUIController>();
}

void HudMenuUIController::OpenCraftMenu() {
    ClearBadge(Craft);
    OpenPlayerPanel<Game::Craft::UI::CraftingMenuUIController>();
}

void HudMenuUIController::OpenShopMenu() {
    using Services::ConcreteServices::Analytics::AnalyticsParam;
    using Services::ConcreteServices::Analytics::CompleteAnalyticsEvent;
    ClearBadge(Shop);
    // Sent before the switch, so the opening is reported even when the shop canvas can't be
    // reached; without a bus only the report is dropped.
    if (auto* bus = Game::Core::Development::Systems::RootEventManager())
        bus->PushEvent(CompleteAnalyticsEvent("Shop", {AnalyticsParam("OpenUI", std::string())}));
    auto* root = GameUIManager::Instance();
    auto* shop = root ? root->SetActiveController<ShopCanvasUIController>() : nullptr;
    auto* panels = shop ? shop->SetActiveController<Architecture::Core::View::UIControllerParent>() : nullptr;
    if (panels) panels->SetActiveController<ShopMenuUIController>();
}

void HudMenuUIController::OpenBuildMenu() {
    auto* menu = buildMenu.Get();
    if (!menu) return;
    menu->SetActive(true);
    menu->SetActiveController<Scripts::Game::Core::BuildSystem::UI::BuildRecipesUIController>();
}

}  // namespace Game::UI
