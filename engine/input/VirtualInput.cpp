/*
 * Keeps the on-screen axes and buttons registered for the current runtime and answers queries by
 * name. Entries are held weakly: whoever registers one has to keep it alive, and a destroyed one
 * drops out by itself. Queries take the registry from Current() and pick the matches with Named().
 * Several entries may share a name.
 */
#include "engine/input/VirtualInput.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace Engine {

namespace {

struct Registry {
    std::vector<std::weak_ptr<VirtualAxis>> axes;
    std::vector<std::weak_ptr<VirtualButton>> buttons;
    Runtime* runtime = nullptr;

    void Reset() {
        axes.clear();
        buttons.clear();
    }
};

// The registry of the current runtime; a runtime met for the first time starts with an empty one.
Registry& Current() {
    static Registry registry;
    // Without a runtime the registry is returned as it stands.
    if (Runtime::HasCurrent() && registry.runtime != &Runtime::Current()) {
        Runtime* runtime = &Runtime::Current();
        registry.Reset();
        registry.runtime = runtime;
        // A later runtime could be created at the same address and pass for the known one;
        // clearing the pointer at teardown makes it count as new.
        runtime->AddTeardownListener([runtime] {
            // Another runtime may have taken over the registry by then, and its entries must stay.
            if (registry.runtime != runtime) return;
            registry.Reset();
            registry.runtime = nullptr;
        });
    }
    return registry;
}

template <class T>
void Add(std::vector<std::weak_ptr<T>>& list, const std::shared_ptr<T>& entry) {
    std::erase_if(list, [](const auto& w) { return w.expired(); });
    if (!entry) return;
    // Compares objects, not names: registering the same object twice keeps one entry, while two
    // objects of one name are both kept.
    const bool known = std::any_of(list.begin(), list.end(), [&](const auto& w) { return w.lock() == entry; });
    if (!known) list.push_back(entry);
}

template <class T>
void Remove(std::vector<std::weak_ptr<T>>& list, const std::shared_ptr<T>& entry) {
    std::erase_if(list, [&](const auto& w) { return w.expired() || w.lock() == entry; });
}

// The live entries of that name, in registration order; dead ones are dropped on the way.
template <class T>
std::vector<std::shared_ptr<T>> Named(std::vector<std::weak_ptr<T>>& list, const std::string& name) {
    std::erase_if(list, [](const auto& w) { return w.expired(); });
    std::vector<std::shared_ptr<T>> found;
    // The owning pointers in the result keep the entries alive while the caller reads them.
    for (const auto& w : list)
        if (auto entry = w.lock(); entry && entry->Name() == name) found.push_back(std::move(entry));
    return found;
}

// True if at least one live button of that name satisfies the predicate; an unknown name gives
// false.
template <class Pred>
bool AnyButton(const std::string& name, Pred pred) {
    const auto buttons = Named(Current().buttons, name);
    return std::any_of(buttons.begin(), buttons.end(), [&](const auto& b) { return pred(*b); });
}

std::int64_t FrameNow() { return Runtime::HasCurrent() ? Runtime::Current().Time().frameCount : 0; }

}  // namespace

void VirtualInput::RegisterVirtualAxis(const std::shared_ptr<VirtualAxis>& axis) { Add(Current().axes, axis); }
void VirtualInput::UnRegisterVirtualAxis(const std::shared_ptr<VirtualAxis>& axis) { Remove(Current().axes, axis); }
void VirtualInput::RegisterVirtualButton(const std::shared_ptr<VirtualButton>& button) {
    Add(Current().buttons, button);
}
void VirtualInput::UnRegisterVirtualButton(const std::shared_ptr<VirtualButton>& button) {
    Remove(Current().buttons, button);
}

std::shared_ptr<VirtualAxis> VirtualInput::VirtualAxisReference(const std::string& name) {
    auto axes = Named(Current().axes, name);
    // Among entries of one name, the one registered first wins.
    return axes.empty() ? nullptr : axes.front();
}

std::shared_ptr<VirtualButton> VirtualInput::VirtualButtonReference(const std::string& name) {
    auto buttons = Named(Current().buttons, name);
    return buttons.empty() ? nullptr : buttons.front();
}

bool VirtualInput::AxisExists(const std::string& name) { return VirtualAxisReference(name) != nullptr; }
bool VirtualInput::ButtonExists(const std::string& name) { return VirtualButtonReference(name) != nullptr; }

// A non-zero device value takes precedence. Otherwise the first non-zero axis in registration
// order counts, not the largest: 0, 0.3 and -1 give 0.3.
float VirtualInput::GetAxis(const std::string& name) {
    if (const float device = Input::GetAxis(name); device != 0.0f) return device;
    for (const auto& axis : Named(Current().axes, name))
        if (axis->Value() != 0.0f) return axis->Value();
    return 0.0f;
}

bool VirtualInput::GetButton(const std::string& name) {
    return AnyButton(name, [](const VirtualButton& b) { return b.IsPressed(); });
}

bool VirtualInput::GetButtonDown(const std::string& name) {
    // Stays true for the whole frame of the press, even after a release: a button pressed and
    // released in frame 12 reports both down and up in frame 12.
    return AnyButton(name, [frame = FrameNow()](const VirtualButton& b) { return b.LastPressedFrame() == frame; });
}

bool VirtualInput::GetButtonUp(const std::string& name) {
    return AnyButton(name, [frame = FrameNow()](const VirtualButton& b) { return b.LastReleasedFrame() == frame; });
}

}  // namespace Engine
