/*
 * Mirrors the hint setting into a toggle on enabling and writes clicks back to the controller.
 */
#include "Systems/HelperSystem/UI/Helper/HelperToggle.h"

#include "Systems/HelperSystem/HelperController.h"

namespace UI::Helper {

void HelperToggle::OnEnable() {
    auto* toggle = _toggle.Get();
    auto* controller = HelperSystem::HelperController::Instance();
    // Setting the toggle without notifying keeps this refresh from being taken for a user's
    // change.
    if (toggle && controller) toggle->SetIsOnWithoutNotify(controller->IsHelperEnabled());
}

void HelperToggle::OnToggleClick() {
    auto* toggle = _toggle.Get();
    auto* controller = HelperSystem::HelperController::Instance();
    if (toggle && controller) controller->SetHelperState(toggle->IsOn());
}

ENGINE_TYPE(HelperToggle, "UI.Helper.HelperToggle").Base<Engine::Component>();

}  // namespace UI::Helper
