#pragma once
// The HUD canvas: the root screen of play. OpenPlayerMenu switches the root to the player canvas.
// (The HUD's menu buttons and controls join it as children.)
#include "Architecture/Core/View/UIControllerParent.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Game::UI {

class GameCanvasUIController : public Architecture::Core::View::UIControllerParent {
public:
    Engine::Ref<Engine::SceneObject> Hud;  // scene data

    void OpenPlayerMenu();
};

}  // namespace Game::UI
