/*
 * Publishes a pointer's drag amount on two virtual axes and takes it back once drags stop.
 * Enabling makes and registers the axes, pointer events write them, and the frame step clears or
 * fades them, guided by the touched flag and the frame of the last drag. Subclasses supply the
 * amount and can add controls by overriding the register and unregister pair, which have to stay
 * matched.
 */
#include "Packages/TouchInput/TouchAxesPad.h"

#include "engine/input/VirtualInput.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace TouchInput {

namespace {
void Ensure(OwnedPerCopy<Engine::VirtualAxis>& axis, const std::string& name) {
    // The name is read only when the axis is made; later enables register the same object again.
    if (!axis) axis.ptr = std::make_shared<Engine::VirtualAxis>(name);
    Engine::VirtualInput::RegisterVirtualAxis(axis.ptr);
}
}  // namespace

void FadeAxis(Engine::VirtualAxis& axis, float friction) {
    // With friction 3 and a frame of 0.02 s the factor is 0.06, so 1.0 becomes 0.94. The clamp
    // keeps a long frame from overshooting: 0.5 s gives 1.5, cut to 1, and the value lands on 0.
    axis.SetValue(Engine::Mathf::Lerp(axis.Value(), 0.0f, Engine::Mathf::Clamp01(friction * Engine::Time::Delta())));
}

void TouchAxesPad::OnEnable() { RegisterControls(); }
void TouchAxesPad::OnDisable() { UnregisterControls(); }

void TouchAxesPad::RegisterControls() {
    Ensure(_horizintalAxis, HorizontalAxisName);
    Ensure(_verticalAxis, VerticalAxisName);
}

void TouchAxesPad::UnregisterControls() {
    Engine::VirtualInput::UnRegisterVirtualAxis(_horizintalAxis.ptr);
    Engine::VirtualInput::UnRegisterVirtualAxis(_verticalAxis.ptr);
}

void TouchAxesPad::ClearAxes() {
    if (_horizintalAxis) _horizintalAxis->Clear(1.0f);
    if (_verticalAxis) _verticalAxis->Clear(1.0f);
}

void TouchAxesPad::OnPointerDown(Engine::PointerData& eventData) {
    _isCurrentlyTweaking = true;
    OnDrag(eventData);
}

void TouchAxesPad::OnDrag(Engine::PointerData& eventData) {
    if (!_horizintalAxis || !_verticalAxis) return;  // never enabled
    const Engine::Vector2 amount = DragAmount(eventData);
    // With ControlMoveAxis at 1 the vertical axis keeps its earlier value; it is not set to 0.
    if (ControlMoveAxis & HorizontalBit) _horizintalAxis->SetValue(amount.x);
    if (ControlMoveAxis & VerticalBit) _verticalAxis->SetValue(amount.y);
    for (auto* axis : {_horizintalAxis.ptr.get(), _verticalAxis.ptr.get()}) {
        axis->SetScreenPosition(eventData.position);
        axis->SetPressPosition(eventData.pressPosition);
    }
    _lastDragFrameNumber = static_cast<std::int32_t>(Engine::Time::RenderedFrameCount());
}

void TouchAxesPad::OnPointerUp(Engine::PointerData& eventData) {
    _isCurrentlyTweaking = false;
    Released(eventData);
    if (!PreserveInertia) ClearAxes();
}

void TouchAxesPad::OnFrame() {
    if (!_horizintalAxis || !_verticalAxis) return;
    // A drag in frame 10 is still fresh in frame 12 and stale from frame 13 on.
    if (_isCurrentlyTweaking && _lastDragFrameNumber < Engine::Time::RenderedFrameCount() - 2) ClearAxes();
    if (PreserveInertia && !_isCurrentlyTweaking) {
        FadeAxis(*_horizintalAxis, Friction);
        FadeAxis(*_verticalAxis, Friction);
    }
}

}  // namespace TouchInput
