#include "Systems/HelperSystem/Actions/Tutorial/ActionTutorialPhase2.h"

#include "Systems/HelperSystem/Actions/Tutorial/TutorialPhaseSteps.h"
#include "Systems/HelperSystem/HelperController.h"
#include "engine/input/InputAction.h"
#include "engine/log/Debug.h"

namespace HelperSystem::Actions::Tutorial {

namespace {
constexpr float kZero = 1e-10f;
}

void ActionTutorialPhase2::Execute() {
    SetWindowCanvasOrder(DEFAULT_CANVAS_ORDER);
    if (auto* controller = CurrentController()) Engine::StartRoutine(controller, Run());
}

// The scene-set look action, else the current player's (the player's input comes with its spawn,
// after the controller was made).
Engine::InputAction* ActionTutorialPhase2::LookAction() const {
    if (auto* action = _action.Get()) return action;
    return HelperController::PlayerLookAction().Get();
}

Engine::Vector2 ActionTutorialPhase2::Read() const {
    auto* action = LookAction();
    return action ? action->ReadValue<Engine::Vector2>() : Engine::Vector2{};
}

// Runs on the controller, which owns this action: the routine ends with it.
Engine::Routine ActionTutorialPhase2::Run() {
    ShowPhase(_messageType);
    if (auto* action = LookAction())
        action->Enable();
    else
        Engine::Debug::LogWarning("[Helper] Tutorial 2 - no look action: the phase waits for input it cannot read");
    while (Read().SqrMagnitude() < kZero) co_await Engine::NextFrame{};
    float sum = Read().Magnitude();
    co_await Engine::NextFrame{};
    while (sum < REQUIRED_LOOK) {
        sum += Read().Magnitude();
        co_await Engine::NextFrame{};
    }
    if (auto* action = LookAction()) action->Disable();
    Engine::Debug::Log("[Helper] Tutorial 2 - CompleteAction");
    CompletePhase(OnCompleteAction, _messageType);
}

}  // namespace HelperSystem::Actions::Tutorial
