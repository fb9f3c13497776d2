/*
 * Stamps presses and releases with the current frame, so that readers can compare the stamp with
 * theirs.
 */
#include "engine/input/VirtualButton.h"

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
std::int64_t FrameNow() { return Runtime::HasCurrent() ? Runtime::Current().Time().frameCount : 0; }
}  // namespace

void VirtualButton::Press() { Press(PointerData{}); }

void VirtualButton::Press(const PointerData& eventData) {
    // A repeated press keeps the first one's frame and event.
    if (pressed_) return;
    lastPressEvent_ = eventData;
    pressed_ = true;
    lastPressedFrame_ = FrameNow();
}

void VirtualButton::Release() {
    pressed_ = false;
    lastReleasedFrame_ = FrameNow();
}

}  // namespace Engine
