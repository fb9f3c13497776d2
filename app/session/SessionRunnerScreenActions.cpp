// The session's verbs over the game's root screens: the player canvas's tabs and its close button.
#include <string>

#include "SessionRunner.h"
#include "SessionScript.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "Game/UI/PlayerTabsUIController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace AppHost {

// Clicks the close button or a tab of the player canvas, checking one precondition after another
// so that the error names the first thing that is missing or hidden. Both verbs look their
// controller up in the scene each time and end in the shared Click. A step of kind CloseHint is
// handed to CloseHint before the canvas is looked for, so it works without one.
void SessionRunner::CloseAny(const SessionStep& step) {
    if (step.kind == SessionStep::Kind::CloseHint) {
        CloseHint(step);
        return;
    }
    auto* canvas = runtime_.FindObjectOfType<Game::UI::PlayerCanvasUIController>(true);
    if (!canvas) throw StepFailed{"close: there is no player canvas in this scene"};
    if (!canvas->IsActive()) throw StepFailed{"close: the player canvas is not the root screen"};
    Engine::Button* button = canvas->_closeButton.Get();
    if (!button) throw StepFailed{"close: the player canvas has no close button"};
    if (!button->Owner()->ActiveInHierarchy()) throw StepFailed{"close: the player canvas's close button is hidden"};
    Click(button->Owner(), "the player canvas's close button");
}

void SessionRunner::PressTab(const SessionStep& step) {
    auto* tabs = runtime_.FindObjectOfType<Game::UI::PlayerTabsUIController>(true);
    if (!tabs) throw StepFailed{"tab: there is no tab row in this scene"};
    // The script's word is used as it stands to find the tab under the tab row, so "tab Craft"
    // needs an object found as "Craft". An object without a Button is reported like a missing tab.
    Engine::Transform* found = tabs->GetTransform().Find(step.argument);
    Engine::Button* button = found ? found->Owner()->GetComponent<Engine::Button>() : nullptr;
    if (!button) throw StepFailed{"tab: the player canvas has no tab " + step.argument};
    if (!button->Owner()->ActiveInHierarchy())
        throw StepFailed{"tab: the tab " + step.argument + " is hidden (the player canvas is not shown)"};
    Click(button->Owner(), "the tab " + step.argument);
}

}  // namespace AppHost
