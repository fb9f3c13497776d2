#pragma once
// Feeds the TouchpadButton of its object from raw input, every frame:
// 1. each touch in order, through the shared event (position, delta = the touch's movement): one that
//    began inside the pad's rectangle while no finger is tracked marks the pad touched, goes down and
//    is tracked; the tracked one ending goes up; the tracked one moving drags. The first touch handled
//    so ends the frame's work.
// 2. the mouse (delta = movement since the last frame's mouse position): the primary or middle button
//    going down inside the rectangle marks the pad touched and goes down (tracked as MouseFingerId);
//    the middle button going up, or the primary one while tracked, goes up; a held button while
//    tracked with a non-zero delta drags.
#include "Packages/TouchInput/BaseInputHelper.h"
#include "Packages/TouchInput/TouchpadButton.h"
#include "engine/math/Vector3.h"

namespace TouchInput {

class TouchpadInputHelper : public BaseInputHelper {
public:
    Engine::Ref<TouchpadButton> _linkedTouchpad;

    void OnCreate() override;
    void OnFrame() override;

private:
    // True when a touch was handled (the mouse is then not looked at).
    bool HandleTouches(TouchpadButton& pad, Engine::PointerData& data);

    Engine::Vector3 _lastFrameMousePosition;
};

ENGINE_TYPE(TouchpadInputHelper, "TouchInput.TouchpadInputHelper").Base<BaseInputHelper>();

}  // namespace TouchInput
