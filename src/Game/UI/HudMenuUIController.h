#pragma once
// The HUD's menu buttons and their badges. Each opening clears its badge first:
// - OpenInventoryMenu / OpenCraftMenu: root to the player canvas, then its inventory / crafting menu.
// - OpenShopMenu: the bus message CompleteAnalyticsEvent "Shop" (parameter "OpenUI", empty), root to
//   the shop canvas, then its panel parent, then the shop menu.
// - OpenBuildMenu: shows the build menu inside the HUD (the root stays the HUD) at its recipe list.
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/Buttons/GameNotificationView.h"
#include "Game/Core/BuildSystem/UI/BuildMenuUIController.h"
#include "engine/core/Ref.h"

namespace Game::UI {

class HudMenuUIController : public Architecture::Core::View::UIController {
public:
    using Badge = Patterns::Portable::UI::Buttons::GameNotificationView;

    // Scene data.
    std::vector<Engine::Ref<Engine::SceneObject>> buttons;
    Engine::Ref<Badge> Inventory;
    Engine::Ref<Badge> Craft;
    Engine::Ref<Badge> Map;
    Engine::Ref<Badge> Shop;
    Engine::Ref<Scripts::Game::Core::BuildSystem::UI::BuildMenuUIController> buildMenu;

    void OpenInventoryMenu();
    void OpenCraftMenu();
    void OpenShopMenu();
    void OpenBuildMenu();
};

}  // namespace Game::UI
