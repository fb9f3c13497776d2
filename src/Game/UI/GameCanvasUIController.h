#pragma once
// The HUD canvas: the root screen of play. OpenPlayerMenu switches the root to the player canvas.
// UserControlls: the touch controls, whose attack panel the player's attack input keeps in step.
// (The HUD's menu buttons join it as children.)
#include "Architecture/Core/View/UIControllerParent.h"
#include "Game/UI/PlayerControlsUIController.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Game::UI {

class GameCanvasUIController : public Architecture::Core::View::UIControllerParent {
public:
    Engine::Ref<Engine::SceneObject> Hud;                   // scene data
    Engine::Ref<PlayerControlsUIController> UserControlls;  // scene data

    void OpenPlayerMenu();
};

}  // namespace Game::UI
