/*
 * Adds a virtual button to the pad's two axes and registers and unregisters all three together.
 */
#include "Packages/TouchInput/TouchpadButton.h"

#include "engine/input/VirtualInput.h"

namespace TouchInput {

void TouchpadButton::RegisterControls() {
    TouchAxesPad::RegisterControls();
    if (!_button) _button.ptr = std::make_shared<Engine::VirtualButton>(ButtonName);
    Engine::VirtualInput::RegisterVirtualButton(_button.ptr);
}

void TouchpadButton::UnregisterControls() {
    TouchAxesPad::UnregisterControls();
    Engine::VirtualInput::UnRegisterVirtualButton(_button.ptr);
}

void TouchpadButton::Released(Engine::PointerData& eventData) {
    // A press that turned into a drag is no tap; the button is also absent before the first enable
    // and after Clear.
    if (eventData.dragging || !_button) return;
    _button->Press(eventData);
    _button->Release();
}

void TouchpadButton::Clear() {
    // Has to come first: unregistering needs the pointers that the resets drop.
    UnregisterControls();
    _horizintalAxis.ptr.reset();
    _verticalAxis.ptr.reset();
    _button.ptr.reset();
}

}  // namespace TouchInput
