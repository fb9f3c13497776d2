/*
 * Shows the use message and waits on a class-wide flag that the interaction event raises. Run
 * subscribes the static callback before showing the message, the callback unsubscribes itself and
 * sets the flag, and Run then reports completion and hides the message.
 */
#include "Systems/HelperSystem/Actions/Tutorial/ActionTutorialPhase4.h"

#include "Game/Core/Interaction/InteractionProgressController.h"
#include "Systems/HelperSystem/Actions/Tutorial/TutorialPhaseSteps.h"
#include "Systems/HelperSystem/HelperController.h"

namespace HelperSystem::Actions::Tutorial {

using Game::Interaction::InteractionProgressController;

void ActionTutorialPhase4::Execute() {
    SetWindowCanvasOrder(DEFAULT_CANVAS_ORDER);
    if (auto* controller = CurrentController()) Engine::StartRoutine(controller, Run());
}

void ActionTutorialPhase4::OnUseCallback() {
    InteractionProgressController::OnInteractionComplete().Remove(useToken_);
    isUseClicked = true;
}

// Reads this action's callback and message type again after the wait, so the action must live as
// long as the routine does.
Engine::Routine ActionTutorialPhase4::Run() {
    // The token is shared by the whole class, so an earlier run's subscription is removed before
    // its token is replaced.
    InteractionProgressController::OnInteractionComplete().Remove(useToken_);
    useToken_ = InteractionProgressController::OnInteractionComplete().Add(&ActionTutorialPhase4::OnUseCallback);
    ShowPhase(_messageType);
    co_await Engine::WaitUntil{[] { return isUseClicked; }};
    CompletePhase(OnCompleteAction, _messageType);
}

}  // namespace HelperSystem::Actions::Tutorial
