#include "engine/input/VirtualButton.h"

#include "engine/core/Runtime.h"

namespace Engine {

void VirtualButton::Press() {
    if (pressed_) return;
    pressed_ = true;
    lastPressedFrame_ = Runtime::HasCurrent() ? Runtime::Current().Time().frameCount : 0;
}

void VirtualButton::Release() {
    pressed_ = false;
    lastReleasedFrame_ = Runtime::HasCurrent() ? Runtime::Current().Time().frameCount : 0;
}

}  // namespace Engine
