/*
 * Fetches the message's row, hands it to the hint window if there is one, and reports completion
 * within the same call.
 */
#include "Systems/HelperSystem/Actions/ActionBasic.h"

#include "Systems/HelperSystem/HelperController.h"
#include "Systems/HelperSystem/UI/Helper/HelperUIController.h"

namespace HelperSystem::Actions {

void ActionBasic::Execute() {
    // Without a controller nothing is shown and completion is not reported.
    if (!HelperController::HasInstance()) return;
    auto row = GetData();
    if (auto* window = HelperController::Instance()->UIController()) {
        window->ShowMessage(row, _activateOptionalBlock);
        window->SetCanvasOrder(DEFAULT_CANVAS_ORDER);
    }
    RaiseOnCompleteAction();
}

}  // namespace HelperSystem::Actions
