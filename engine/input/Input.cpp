#include "engine/input/Input.h"

#include <cctype>
#include <map>

#include "engine/input/InputSystem.h"

namespace Engine {

std::string Input::KeyControlName(const std::string& name) {
    std::string n;
    for (char ch : name)
        if (!std::isspace(static_cast<unsigned char>(ch)))
            n.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    static const std::map<std::string, std::string> aliases = {
        {"return", "enter"},    {"keypadenter", "numpadenter"}, {"[enter]", "numpadenter"},
        {"esc", "escape"},      {"leftcontrol", "leftctrl"},    {"rightcontrol", "rightctrl"},
        {"leftalt", "leftalt"}, {"left", "leftarrow"},          {"right", "rightarrow"},
        {"up", "uparrow"},      {"down", "downarrow"},
    };
    if (auto it = aliases.find(n); it != aliases.end()) return it->second;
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
Vector2 Input::MousePosition() { return InputSystem::Current().GetMouse().Position(); }
int Input::TouchCount() { return InputSystem::Current().GetTouchscreen().TouchCount(); }
TouchState Input::GetTouch(int index) {
    auto touches = InputSystem::Current().GetTouchscreen().ActiveTouches();
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[static_cast<std::size_t>(index)];
}

}  // namespace Engine
