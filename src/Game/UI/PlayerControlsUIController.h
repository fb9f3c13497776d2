#pragma once
// The HUD's touch controls: a parent of the attack panel (PlayerAttackUIController) and the build
// controls, holding the touch pad that turns the look and the stick that moves.
//
// UpdateSubView(): the build controls are shown while `upgrading` is set (the build menu is open) or
// `build` (a placement runs), the attack controls otherwise. While shown it follows every placement
// start and end (`build` = placing data present); being shown takes `build` from the construct
// controller first. SetActivePanels(state) hides both sub-panels and shows or hides the pad and stick.
#include "Architecture/Core/View/UIController.h"
#include "Architecture/Core/View/UIControllerParent.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"

namespace Game::UI {

class PlayerControlsUIController : public Architecture::Core::View::UIControllerParent {
public:
    // Scene data.
    Engine::Ref<Engine::SceneObject> ControllsPanel;
    Engine::Ref<Engine::SceneObject> TouchPad;
    Engine::Ref<Engine::SceneObject> Joystick;
    Engine::Ref<Architecture::Core::View::UIController> attackControls;
    Engine::Ref<Architecture::Core::View::UIController> buildControls;

    bool upgrading = false;
    bool build = false;

    // A placement of the build hub is running.
    static bool IsPlacing();
    void SetUpgrading(bool value) { upgrading = value; }
    void UpdateSubView();
    void SetActivePanels(bool state);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::EventToken placement_;
};

}  // namespace Game::UI
