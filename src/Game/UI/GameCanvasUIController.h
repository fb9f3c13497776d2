#pragma once
// The HUD canvas: the root screen of play. Its buttons open the other root screens:
// OpenPlayerMenu the player canvas, OpenPause the pause screen, OpenMap the global map (the HUD
// canvas hides itself first). UserControlls: the touch controls, whose attack panel the player's
// attack input keeps in step; hudMenuUIController: the HUD's menu buttons.
#include "Architecture/Core/View/UIControllerParent.h"
#include "Game/UI/PlayerControlsUIController.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Game::UI {

class HudMenuUIController;

class GameCanvasUIController : public Architecture::Core::View::UIControllerParent {
public:
    Engine::Ref<Engine::SceneObject> Hud;                   // scene data
    Engine::Ref<PlayerControlsUIController> UserControlls;  // scene data
    Engine::Ref<HudMenuUIController> hudMenuUIController;   // scene data

    void OpenPause();
    void OpenMap();
    void OpenPlayerMenu();
};

}  // namespace Game::UI
