#pragma once
// Direct polling of the virtual devices (the older, action-free way of reading input).
//
// Key names are matched case- and space-insensitively against the keyboard's controls; the older
// names are accepted too: "left shift" / "LeftShift" -> leftShift, "return" -> enter, "keypad enter" /
// "[enter]" -> numpadEnter, "Alpha1" -> 1, "esc" -> escape.
// Mouse buttons: 0 left, 1 right, 2 middle.
// Axes: "Horizontal" (a/d, left/right arrows, gamepad left stick x), "Vertical" (s/w, down/up arrows,
// left stick y), each within -1..1; "Mouse ScrollWheel" (the mouse's vertical scroll of this frame).
// Any other name reads 0.
#include <string>

#include "engine/input/InputDevice.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Input {
public:
    static bool GetKey(const std::string& name);
    static bool GetKeyDown(const std::string& name);
    static bool GetKeyUp(const std::string& name);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    static float GetAxis(const std::string& name);
    static int TouchCount();
    // The index-th counted touch (see Touchscreen::ActiveTouches); a default touch when out of range.
    static TouchState GetTouch(int index);

    // The keyboard control a legacy key name stands for.
    static std::string KeyControlName(const std::string& name);
};

}  // namespace Engine
