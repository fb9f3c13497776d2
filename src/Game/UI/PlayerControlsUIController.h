#pragma once
// The HUD's touch controls: a parent of the attack panel (PlayerAttackUIController), holding the
// touch pad that turns the look and the stick that moves.
#include "Architecture/Core/View/UIControllerParent.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Game::UI {

class PlayerControlsUIController : public Architecture::Core::View::UIControllerParent {
public:
    // Scene data.
    Engine::Ref<Engine::SceneObject> TouchPad;
    Engine::Ref<Engine::SceneObject> Joystick;
};

}  // namespace Game::UI
