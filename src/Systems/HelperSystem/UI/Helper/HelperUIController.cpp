#include "Systems/HelperSystem/UI/Helper/HelperUIController.h"

namespace UI::Helper {

void HelperUIController::ShowMessage(std::shared_ptr<HelperSystem::Data::HelperMessageData> data,
                                     bool activateOptionalBlock) {
    if (!data) return;
    shown_ = std::move(data);
    optionalBlock_ = activateOptionalBlock;
}

void HelperUIController::HideMessage() {
    shown_.reset();
    optionalBlock_ = false;
}

ENGINE_TYPE(HelperUIController, "UI.Helper.HelperUIController").Base<Architecture::Core::View::UIController>();

}  // namespace UI::Helper
