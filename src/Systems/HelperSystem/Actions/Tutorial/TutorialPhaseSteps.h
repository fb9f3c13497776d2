#pragma once
// What the phase actions share. The controller and its window are asked for afresh at each step: a
// phase routine outlives frames in which the hint scene may be unloaded, and then simply shows or
// hides nothing.
#include "Systems/HelperSystem/AbstractHelperAction.h"
#include "Systems/HelperSystem/Data/MessageType.h"

namespace HelperSystem {
class HelperController;
}
namespace UI::Helper {
class HelperUIController;
}

namespace HelperSystem::Actions::Tutorial {

// The controller while one exists (never creates one), else none.
HelperController* CurrentController();
// The current hint window, else none.
UI::Helper::HelperUIController* CurrentWindow();
void SetWindowCanvasOrder(int order);
// Shows the message's row without the optional block (nothing without a window or a row).
void ShowPhase(Data::MessageType message);
// Reports the phase complete, then hides the message.
void CompletePhase(const AbstractHelperAction::Callback& callback, Data::MessageType message);

}  // namespace HelperSystem::Actions::Tutorial
