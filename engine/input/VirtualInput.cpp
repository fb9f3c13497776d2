#include "engine/input/VirtualInput.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {

struct Registry {
    std::vector<std::shared_ptr<VirtualButton>> buttons;
    Runtime* runtime = nullptr;
};

// The registry of the current runtime; a runtime met for the first time starts with an empty one.
Registry& Current() {
    static Registry registry;
    if (Runtime::HasCurrent() && registry.runtime != &Runtime::Current()) {
        Runtime* runtime = &Runtime::Current();
        registry.buttons.clear();
        registry.runtime = runtime;
        runtime->AddTeardownListener([runtime] {
            if (registry.runtime != runtime) return;
            registry.buttons.clear();
            registry.runtime = nullptr;
        });
    }
    return registry;
}

}  // namespace

void VirtualInput::RegisterVirtualButton(const std::shared_ptr<VirtualButton>& button) {
    auto& buttons = Current().buttons;
    if (button && std::find(buttons.begin(), buttons.end(), button) == buttons.end()) buttons.push_back(button);
}

void VirtualInput::UnRegisterVirtualButton(const std::shared_ptr<VirtualButton>& button) {
    std::erase(Current().buttons, button);
}

bool VirtualInput::ButtonExists(const std::string& name) {
    const auto& buttons = Current().buttons;
    return std::any_of(buttons.begin(), buttons.end(), [&](const auto& b) { return b->Name() == name; });
}

bool VirtualInput::GetButton(const std::string& name) {
    const auto& buttons = Current().buttons;
    return std::any_of(buttons.begin(), buttons.end(),
                       [&](const auto& b) { return b->Name() == name && b->IsPressed(); });
}

}  // namespace Engine
