/*
 * Turns two finger-position actions into a distance change: OnDrag measures and sends it, OnFrame
 * sends zero once drags stop arriving, and OnPointerUp resets the state they share.
 */
#include "CommonCode/Portable/Controlls/PinchControl.h"

#include <cmath>

#include "engine/camera/Screen.h"
#include "engine/time/Time.h"

namespace Patterns::Portable::Controlls {

namespace {

bool Pressed(const Engine::InputActionReference& finger) {
    const Engine::InputAction* action = finger.Get();
    return action && action->IsPressed();
}

}  // namespace

void PinchControl::OnDrag(Engine::PointerData&) {
    if (!Pressed(_finger1)) {
        _isCurrentlyTweaking = false;
        return;
    }
    _isCurrentlyTweaking = Pressed(_finger2);
    if (!_isCurrentlyTweaking) return;
    const Engine::Vector2 p1 = _finger1.Get()->ReadVector2();
    const Engine::Vector2 p2 = _finger2.Get()->ReadVector2();
    // Each axis is scaled to pixels before the root is taken: at width 1000, fingers level at x
    // 0.2 and 0.7 are 500 apart.
    const double dx = static_cast<double>(p1.x - p2.x) * Engine::Screen::Width();
    const double dy = static_cast<double>(p1.y - p2.y) * Engine::Screen::Height();
    const double m = std::sqrt(dx * dx + dy * dy);
    // A distance is never negative, so -1 cannot be mistaken for one.
    if (_lastFrameMagnitude == -1.0) _lastFrameMagnitude = m;
    SendValueToControl(static_cast<float>(_lastFrameMagnitude - m));
    _lastFrameMagnitude = m;
    _lastDragFrameNumber = Engine::Time::FrameCount();
}

void PinchControl::OnFrame() {
    // After a drag in frame 100, frames 101 and 102 send nothing and 103 is the first to send 0.
    if (_isCurrentlyTweaking && _lastDragFrameNumber < Engine::Time::FrameCount() - 2) SendValueToControl(0.0f);
}

void PinchControl::OnPointerUp(Engine::PointerData&) {
    _lastFrameMagnitude = -1.0;
    _isCurrentlyTweaking = false;
}

}  // namespace Patterns::Portable::Controlls
