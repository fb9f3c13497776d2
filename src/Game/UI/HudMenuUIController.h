#pragma once
// The HUD's menu buttons. OpenBuildMenu(): opens the build menu and shows its recipe list.
#include "Architecture/Core/View/UIController.h"
#include "Game/Core/BuildSystem/UI/BuildMenuUIController.h"
#include "engine/core/Ref.h"

namespace Game::UI {

class HudMenuUIController : public Architecture::Core::View::UIController {
public:
    // Scene data.
    Engine::Ref<Scripts::Game::Core::BuildSystem::UI::BuildMenuUIController> buildMenu;

    void OpenBuildMenu();
};

}  // namespace Game::UI
