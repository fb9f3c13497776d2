/*
 * Raises OnHoldState when a pointer event or SetIsActive brings a state other than the stored one.
 * The event goes out before _isActive is written, so a handler that reads IsActive() still sees
 * the old state.
 */
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/HoldUIModule.h"

namespace Patterns::Portable::UI::UISlot::Modules::uGUI {

void HoldUIModule::SetCallback(std::function<void(bool)> callback) {
    OnHoldState.Clear();
    if (callback) OnHoldState.Add(std::move(callback));
}

void HoldUIModule::SetIsActive(bool value) {
    if (value != _isActive) OnHoldState.Raise(value);
    _isActive = value;
}

void HoldUIModule::OnPointerDown(Engine::PointerData&) {
    if (!_isActive) OnHoldState.Raise(true);
    _isActive = true;
}

void HoldUIModule::OnPointerUp(Engine::PointerData&) {
    if (_isActive) OnHoldState.Raise(false);
    _isActive = false;
}

}  // namespace Patterns::Portable::UI::UISlot::Modules::uGUI
