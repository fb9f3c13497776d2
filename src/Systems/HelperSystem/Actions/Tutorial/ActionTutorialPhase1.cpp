/*
 * Sets the canvas order at once and leaves the rest to a routine on the controller, which shows
 * the message, brings up the HUD, counts down frame by frame and then completes the phase. Without
 * a controller no routine starts, so completion is not reported.
 */
#include "Systems/HelperSystem/Actions/Tutorial/ActionTutorialPhase1.h"

#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Systems/HelperSystem/Actions/Tutorial/TutorialPhaseSteps.h"
#include "Systems/HelperSystem/HelperController.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace HelperSystem::Actions::Tutorial {

void ActionTutorialPhase1::Execute() {
    SetWindowCanvasOrder(DEFAULT_CANVAS_ORDER);
    if (auto* controller = CurrentController()) Engine::StartRoutine(controller, Run());
}

// Runs on the controller, which owns this action: the routine ends with it.
Engine::Routine ActionTutorialPhase1::Run() {
    ShowPhase(_messageType);
    if (auto* root = Game::UI::GameUIManager::Instance()) root->SetActiveController<Game::UI::GameCanvasUIController>();
    float left = DURATION;
    while (left > 0.0f) {
        // The current frame's delta is taken off before waiting: at a steady 0.5 s a frame, 14
        // passes bring 7 to 0, and one more frame passes before completion.
        left -= Engine::Time::Delta();
        co_await Engine::NextFrame{};
    }
    Engine::Debug::Log("[Helper] Tutorial 2 - CompleteAction");
    CompletePhase(OnCompleteAction, _messageType);
}

}  // namespace HelperSystem::Actions::Tutorial
