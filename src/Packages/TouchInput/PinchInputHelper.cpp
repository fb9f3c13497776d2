/*
 * Polls the touches and then the mouse, and forwards them to the linked pinch as pointer events.
 * LastFingerId is shared by both halves: drags and releases count only from the pointer it names.
 */
#include "Packages/TouchInput/PinchInputHelper.h"

#include "engine/input/Input.h"

namespace TouchInput {

void PinchInputHelper::OnCreate() {
    BaseInputHelper::OnCreate();
    Linked(_linkedPinch);
}

void PinchInputHelper::OnFrame() {
    Pinch* pinch = Linked(_linkedPinch);
    if (!pinch) return;
    Engine::PointerData& data = PointerEventDataCache();
    for (int i = 0; i < Engine::Input::TouchCount(); ++i) {
        const Engine::TouchState touch = Engine::Input::GetTouch(i);
        data.position = touch.position;
        data.delta = touch.delta;
        if (touch.phase == Engine::TouchPhase::Began && LastFingerId == NoFinger && Inside(pinch, touch.position)) {
            pinch->OnPointerDown(data);
            LastFingerId = touch.touchId;
        } else if (Ended(touch) && touch.touchId == LastFingerId) {
            pinch->OnPointerUp(data);
            LastFingerId = NoFinger;
        } else if (touch.phase == Engine::TouchPhase::Moved && touch.touchId == LastFingerId) {
            pinch->OnDrag(data);
        }
    }
    // Reached even after a touch was handled, so position and delta are refilled for the mouse.
    const Engine::Vector2 mouse = Engine::Input::MousePosition();
    data.position = mouse;
    // A wheel reading of 0.5 becomes a delta of (0, 0.05), well above the limit tested below.
    data.delta = {0.0f, Engine::Input::GetAxis("Mouse ScrollWheel") / 10.0f};
    if (Inside(pinch, mouse) && Engine::Input::GetMouseButtonDown(0)) {
        data.pressPosition = mouse;
        pinch->OnPointerDown(data);
        LastFingerId = MouseFingerId;
    } else if (Engine::Input::GetMouseButtonUp(0) && LastFingerId == MouseFingerId) {
        pinch->OnPointerUp(data);
        LastFingerId = NoFinger;
    } else if (Engine::Input::GetMouseButton(0) && LastFingerId == MouseFingerId && data.delta.SqrMagnitude() > 1e-9f) {
        // OnDrag returns before measuring unless both slots are filled. OnDragMouse comes second,
        // so its wheel value replaces whatever OnDrag wrote.
        pinch->OnDrag(data);
        pinch->OnDragMouse(data);
    }
}

}  // namespace TouchInput
