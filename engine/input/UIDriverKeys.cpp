// Key presses from the UI driver (tests and the headless session) go to the virtual keyboard, so the
// game's input actions and key polling see them like a real key.
#include <cctype>

#include "engine/input/InputSystem.h"
#include "engine/ui/UIDriver.h"

namespace Engine {
namespace {

// "Escape" -> "escape", "LeftShift" -> "leftShift": the keyboard's control names.
std::string ControlName(const std::string& key) {
    std::string name = key;
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

const bool g_installed = [] {
    UIDriver::SetKeySink([](const std::string& key, bool down) {
        auto& keyboard = InputSystem::Current().GetKeyboard();
        if (down) {
            keyboard.Press(ControlName(key));
        } else {
            keyboard.Release(ControlName(key));
        }
    });
    return true;
}();

}  // namespace
}  // namespace Engine
