/*
 * Links a game-wide interaction event to a waiting routine through a class-wide flag. Execute
 * clears the flag and starts Run, which subscribes the callback and shows the message; the
 * callback sets the flag, and Run then completes the phase.
 */
#include "Systems/HelperSystem/Actions/Tutorial/ActionTutorialPhase3.h"

#include "Game/Core/Interaction/InteractionProgressController.h"
#include "Systems/HelperSystem/Actions/Tutorial/TutorialPhaseSteps.h"
#include "Systems/HelperSystem/HelperController.h"
#include "engine/log/Debug.h"

namespace HelperSystem::Actions::Tutorial {

using Game::Interaction::InteractionProgressController;

void ActionTutorialPhase3::Execute() {
    // Cleared before the routine starts, since a flag left true by an earlier run would end the
    // wait at once.
    isUseClicked = false;
    SetWindowCanvasOrder(DEFAULT_CANVAS_ORDER);
    if (auto* controller = CurrentController()) Engine::StartRoutine(controller, Run());
}

void ActionTutorialPhase3::OnUseCallback() {
    Engine::Debug::Log("[Helper] OnUseCallback -");
    // Unsubscribes itself, so one subscription answers one interaction.
    InteractionProgressController::OnInteractionComplete().Remove(useToken_);
    isUseClicked = true;
}

// Runs on the controller, which owns this action: the routine ends with it.
Engine::Routine ActionTutorialPhase3::Run() {
    // Drops a subscription left by a run that was cut short; the single token would otherwise be
    // overwritten and the old subscription could no longer be removed.
    InteractionProgressController::OnInteractionComplete().Remove(useToken_);
    useToken_ = InteractionProgressController::OnInteractionComplete().Add(&ActionTutorialPhase3::OnUseCallback);
    ShowPhase(_messageType);
    co_await Engine::WaitUntil{[] { return isUseClicked; }};
    CompletePhase(OnCompleteAction, _messageType);
}

}  // namespace HelperSystem::Actions::Tutorial
