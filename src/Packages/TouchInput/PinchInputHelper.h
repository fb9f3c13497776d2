#pragma once
// Feeds the Pinch of its object from raw input, every frame:
// 1. each touch in order, through the shared event (position, delta = the touch's movement): one that
//    began inside the pinch's rectangle while no finger is tracked goes down and is tracked; the
//    tracked one ending goes up; the tracked one moving drags;
// 2. the mouse, through the same event (delta = (0, "Mouse ScrollWheel" / 10)): the primary button
//    going down inside the rectangle goes down (tracked as MouseFingerId); going up while tracked goes
//    up; held while tracked with a non-zero delta drags, then OnDragMouse.
// The shared event fills at most one pinch slot; two-finger pinches come through the UI's events.
#include "Packages/TouchInput/BaseInputHelper.h"
#include "Packages/TouchInput/Pinch.h"

namespace TouchInput {

class PinchInputHelper : public BaseInputHelper {
public:
    Engine::Ref<Pinch> _linkedPinch;

    void OnCreate() override;
    void OnFrame() override;
};

ENGINE_TYPE(PinchInputHelper, "TouchInput.PinchInputHelper").Base<BaseInputHelper>();

}  // namespace TouchInput
