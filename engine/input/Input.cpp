/*
 * Answers polling calls by translating legacy key names, button numbers and axis names into the
 * control names of the current InputSystem's devices. Nothing is stored here: each call asks the
 * devices again, and the edge queries (down, up) rely on the device's own record of the frame.
 */
#include "engine/input/Input.h"

#include <cctype>
#include <map>

#include "engine/input/InputSystem.h"

namespace Engine {

// Whitespace is dropped and letters lowered first, then aliases are looked up, then the "alpha"
// digits. A name that matches neither comes back folded: "Left Shift" gives "leftshift".
std::string Input::KeyControlName(const std::string& name) {
    std::string n;
    for (char ch : name)
        if (!std::isspace(static_cast<unsigned char>(ch)))
            n.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    // Keys must be written lower case and without spaces, because the lookup uses the folded name:
    // "Keypad Enter" becomes "keypadenter" and then "numpadenter".
    static const std::map<std::string, std::string> aliases = {
        {"return", "enter"},    {"keypadenter", "numpadenter"}, {"[enter]", "numpadenter"},
        {"esc", "escape"},      {"leftcontrol", "leftctrl"},    {"rightcontrol", "rightctrl"},
        {"leftalt", "leftalt"}, {"left", "leftarrow"},          {"right", "rightarrow"},
        {"up", "uparrow"},      {"down", "downarrow"},
    };
    if (auto it = aliases.find(n); it != aliases.end()) return it->second;
    // Exactly one digit may follow: "Alpha1" folds to "alpha1", six characters, and yields "1",
    // while "alpha12" passes through unchanged.
    if (n.size() == 6 && n.rfind("alpha", 0) == 0 && std::isdigit(static_cast<unsigned char>(n[5]))) return n.substr(5);
    return n;
}

namespace {
const char* MouseControl(int button) {
    switch (button) {
        case 0: return "leftButton";
        case 1: return "rightButton";
        case 2: return "middleButton";
        default: return "";
    }
}
}  // namespace

bool Input::GetKey(const std::string& name) {
    return InputSystem::Current().GetKeyboard().IsPressed(KeyControlName(name));
}
bool Input::GetKeyDown(const std::string& name) {
    return InputSystem::Current().GetKeyboard().WasPressedThisFrame(KeyControlName(name));
}
bool Input::GetKeyUp(const std::string& name) {
    return InputSystem::Current().GetKeyboard().WasReleasedThisFrame(KeyControlName(name));
}
bool Input::GetMouseButton(int button) { return InputSystem::Current().GetMouse().IsPressed(MouseControl(button)); }
bool Input::GetMouseButtonDown(int button) {
    return InputSystem::Current().GetMouse().WasPressedThisFrame(MouseControl(button));
}
bool Input::GetMouseButtonUp(int button) {
    return InputSystem::Current().GetMouse().WasReleasedThisFrame(MouseControl(button));
}
float Input::GetAxis(const std::string& name) {
    auto& input = InputSystem::Current();
    const Keyboard& keys = input.GetKeyboard();
    // Two keys for one direction count once, and opposite directions cancel: a with left arrow
    // gives -1, a with d gives 0.
    const auto keyAxis = [&](const char* minus1, const char* minus2, const char* plus1, const char* plus2) {
        const float plus = keys.IsPressed(plus1) || keys.IsPressed(plus2) ? 1.0f : 0.0f;
        const float minus = keys.IsPressed(minus1) || keys.IsPressed(minus2) ? 1.0f : 0.0f;
        return plus - minus;
    };
    const Vector2 stick = input.GetGamepad().ReadVector2("leftStick");
    // Keys and stick are added, so the sum can leave the range: d held with the stick at 0.5 makes
    // 1.5, returned as 1.
    const auto clamp = [](float v) { return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v); };
    if (name == "Horizontal") return clamp(keyAxis("a", "leftArrow", "d", "rightArrow") + stick.x);
    if (name == "Vertical") return clamp(keyAxis("s", "downArrow", "w", "upArrow") + stick.y);
    if (name == "Mouse ScrollWheel") return input.GetMouse().ReadVector2("scroll").y;
    return 0.0f;
}

Vector2 Input::MousePosition() { return InputSystem::Current().GetMouse().Position(); }
int Input::TouchCount() { return InputSystem::Current().GetTouchscreen().TouchCount(); }
TouchState Input::GetTouch(int index) {
    auto touches = InputSystem::Current().GetTouchscreen().ActiveTouches();
    // The signed comparison rejects a negative index before the cast below would turn it into a
    // huge unsigned one.
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[static_cast<std::size_t>(index)];
}

}  // namespace Engine
