/*
 * Turns raw touch and mouse state into down and up calls on the linked pad. One shared event
 * object is refilled before each call, and a frame in which Linked yields no pad does nothing.
 */
#include "Packages/TouchInput/DpadInputHelper.h"

#include "engine/input/Input.h"

namespace TouchInput {

void DpadInputHelper::OnCreate() {
    BaseInputHelper::OnCreate();
    Linked(_linkedDpad);
}

void DpadInputHelper::OnFrame() {
    DirectionPad* pad = Linked(_linkedDpad);
    if (!pad) return;
    Engine::PointerData& data = PointerEventDataCache();
    for (int i = 0; i < Engine::Input::TouchCount(); ++i) {
        const Engine::TouchState touch = Engine::Input::GetTouch(i);
        data.position = touch.position;
        data.pointerId = touch.touchId;
        // Returning at the first hit limits a frame to one pad call: with touch 0 moving and touch
        // 1 just begun, touch 0 is passed over.
        if (touch.phase == Engine::TouchPhase::Began) {
            pad->OnPointerDown(data);
            return;
        }
        if (Ended(touch)) {
            pad->OnPointerUp(data);
            return;
        }
    }
    data.position = Engine::Input::MousePosition();
    data.pointerId = MouseFingerId;
    if (Engine::Input::GetMouseButtonDown(0))
        pad->OnPointerDown(data);
    else if (Engine::Input::GetMouseButtonUp(0))
        pad->OnPointerUp(data);
}

}  // namespace TouchInput
