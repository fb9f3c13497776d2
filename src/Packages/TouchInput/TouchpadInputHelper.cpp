/*
 * Polls raw touches, and the mouse when no touch was handled, and forwards them to the linked
 * touchpad as down, drag and up. One shared event is refilled for each call, and LastFingerId
 * names the finger or mouse that owns the gesture. The mouse delta is worked out from a position
 * stored in an earlier frame.
 */
#include "Packages/TouchInput/TouchpadInputHelper.h"

#include "engine/input/Input.h"

namespace TouchInput {

void TouchpadInputHelper::OnCreate() {
    BaseInputHelper::OnCreate();
    Linked(_linkedTouchpad);
}

bool TouchpadInputHelper::HandleTouches(TouchpadButton& pad, Engine::PointerData& data) {
    for (int i = 0; i < Engine::Input::TouchCount(); ++i) {
        const Engine::TouchState touch = Engine::Input::GetTouch(i);
        data.position = touch.position;
        data.delta = touch.delta;
        if (touch.phase == Engine::TouchPhase::Began && LastFingerId == NoFinger && Inside(&pad, touch.position)) {
            pad.MarkTouched();
            pad.OnPointerDown(data);
            LastFingerId = touch.touchId;
            return true;
        }
        if (Ended(touch) && touch.touchId == LastFingerId) {
            pad.OnPointerUp(data);
            LastFingerId = NoFinger;
            return true;
        }
        if (touch.phase == Engine::TouchPhase::Moved && touch.touchId == LastFingerId) {
            pad.OnDrag(data);
            return true;
        }
    }
    // A tracked touch that neither moved nor ended matches no branch, so the mouse is still read
    // in that frame.
    return false;
}

void TouchpadInputHelper::OnFrame() {
    TouchpadButton* pad = Linked(_linkedTouchpad);
    if (!pad) return;
    Engine::PointerData& data = PointerEventDataCache();
    if (HandleTouches(*pad, data)) return;
    using Engine::Input;
    const Engine::Vector2 mouse2 = Input::MousePosition();
    const Engine::Vector3 mouse(mouse2.x, mouse2.y, 0.0f);
    data.position = mouse2;
    // A stored position at the origin stands for none known; taking the present one makes the
    // first delta 0 instead of a jump across the screen.
    if (_lastFrameMousePosition.SqrMagnitude() < 1e-10f) _lastFrameMousePosition = mouse;
    const Engine::Vector3 delta = mouse - _lastFrameMousePosition;
    data.delta = {delta.x, delta.y};
    constexpr int kPrimary = 0;
    constexpr int kMiddle = 2;
    const bool tracked = LastFingerId == MouseFingerId;
    if (Inside(pad, mouse2) && (Input::GetMouseButtonDown(kMiddle) || Input::GetMouseButtonDown(kPrimary))) {
        pad->MarkTouched();
        pad->OnPointerDown(data);
        LastFingerId = MouseFingerId;
    } else if (Input::GetMouseButtonUp(kMiddle) || (Input::GetMouseButtonUp(kPrimary) && tracked)) {
        // Forgets the reference point, so the next frame starts again with a delta of 0.
        _lastFrameMousePosition = {};
        pad->OnPointerUp(data);
        LastFingerId = NoFinger;
    } else {
        if ((Input::GetMouseButton(kMiddle) || Input::GetMouseButton(kPrimary)) && tracked &&
            data.delta.SqrMagnitude() > 1e-9f)
            pad->OnDrag(data);
        // Stored while no button is held too. Otherwise a press after hovering from x = 100 to x =
        // 300 would report the whole 200 instead of the last frame's movement.
        _lastFrameMousePosition = mouse;
    }
}

}  // namespace TouchInput
