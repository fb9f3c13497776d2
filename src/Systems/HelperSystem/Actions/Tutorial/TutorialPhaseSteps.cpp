/*
 * Gives the phase routines null-tolerant access to the controller and its window, and the shared
 * first and last steps of a phase. Nothing is cached between calls, so a step taken after the
 * window has gone does nothing to it.
 */
#include "Systems/HelperSystem/Actions/Tutorial/TutorialPhaseSteps.h"

#include "Systems/HelperSystem/HelperController.h"
#include "Systems/HelperSystem/UI/Helper/HelperUIController.h"

namespace HelperSystem::Actions::Tutorial {

HelperController* CurrentController() {
    return HelperController::HasInstance() ? HelperController::Instance() : nullptr;
}

UI::Helper::HelperUIController* CurrentWindow() {
    auto* controller = CurrentController();
    return controller ? controller->UIController() : nullptr;
}

void SetWindowCanvasOrder(int order) {
    if (auto* window = CurrentWindow()) window->SetCanvasOrder(order);
}

void ShowPhase(Data::MessageType message) {
    auto* controller = CurrentController();
    if (!controller) return;
    auto row = controller->GetConfiguration(message);
    if (auto* window = controller->UIController()) window->ShowMessage(row, false);
}

void CompletePhase(const AbstractHelperAction::Callback& callback, Data::MessageType message) {
    // The callback runs first, and the window is looked up only afterwards, so a window that went
    // away during the callback is not touched. The callback is called even when there is no
    // window.
    if (callback) callback(message);
    if (auto* window = CurrentWindow()) window->HideMessage();
}

}  // namespace HelperSystem::Actions::Tutorial
