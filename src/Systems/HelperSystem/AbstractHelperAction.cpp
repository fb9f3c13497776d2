/*
 * Looks up the message row afresh through the current controller on each call, and passes the
 * action's own message type to the completion callback.
 */
#include "Systems/HelperSystem/AbstractHelperAction.h"

#include "Systems/HelperSystem/HelperController.h"

namespace HelperSystem {

std::shared_ptr<Data::HelperMessageData> AbstractHelperAction::GetData() const {
    auto* controller = HelperController::Instance();
    return controller ? controller->GetConfiguration(_messageType) : nullptr;
}

void AbstractHelperAction::RaiseOnCompleteAction() const {
    // An empty callback is skipped, since calling an empty std::function throws.
    if (OnCompleteAction) OnCompleteAction(_messageType);
}

}  // namespace HelperSystem
