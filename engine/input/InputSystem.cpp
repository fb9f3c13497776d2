/*
 * Keeps the devices, value processors and enabled actions of the current runtime and re-evaluates
 * the actions when a control changes. Current() is the way in: it checks for a new runtime and, on
 * meeting one, clears the state except the processors before handing out the one static instance.
 * Change notifications run over the enabled actions again while their listeners cause further
 * changes. On-screen controls share one virtual device per layout, kept alive by use counts per
 * layout and per path. Processor lists are parsed from text into entries, which MakeProcessor()
 * then looks up by name.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/animation/FrameDriver.h"
#include "engine/input/InputAction.h"
#include "engine/log/Debug.h"

namespace Engine {

namespace {
std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

bool ParseFloat(const std::string& text, float& out) {
    std::string t = Trim(text);
    if (t.empty()) return false;
    const char* first = t.data();
    // std::from_chars accepts a leading minus but no plus, so the plus is stepped over here.
    if (*first == '+') ++first;
    auto r = std::from_chars(first, t.data() + t.size(), out);
    // The whole text must be a number: "30px" yields 30 but stops at the "p", so it is refused.
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// Detects a new runtime so that devices and enabled actions of an old one are dropped.
FrameDriver& Driver() {
    // The callback is empty; the driver is here for the result of Bind(), which Current() reads.
    static FrameDriver d(FramePhase::EndOfFrame, [] {});
    return d;
}
}  // namespace

// A missing key gives the fallback silently, while a value that is present but malformed also logs
// an error.
float InputParameters::GetFloat(const std::string& key, float fallback) const {
    auto it = values.find(key);
    float v = 0.0f;
    if (it == values.end()) return fallback;
    if (!ParseFloat(it->second, v)) {
        Debug::LogError("[Input] parameter " + key + "=" + it->second + " is not a number");
        return fallback;
    }
    return v;
}

bool InputParameters::GetBool(const std::string& key, bool fallback) const {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    // Normalize() lower-cases the text, so "True" and " TRUE " are accepted as well.
    std::string v = InputDevice::Normalize(Trim(it->second));
    if (v == "true" || v == "1") return true;
    if (v == "false" || v == "0") return false;
    Debug::LogError("[Input] parameter " + key + "=" + it->second + " is not a truth value");
    return fallback;
}

int InputParameters::GetInt(const std::string& key, int fallback) const {
    float f = GetFloat(key, static_cast<float>(fallback));
    // The value went through a float, and the cast cuts its fraction towards zero: "2.9" gives 2,
    // "-2.9" gives -2.
    return static_cast<int>(f);
}

// Walks the text one entry at a time. For "A(x=1);B" the first pass finds paren 1, close 5 and end
// 6, stores A with x=1 and continues at 7, where B has no parenthesis and becomes an entry without
// parameters.
std::vector<InputNamedEntry> ParseInputEntries(const std::string& text) {
    std::vector<InputNamedEntry> out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = text.find(';', i);
        std::size_t paren = text.find('(', i);
        // A parenthesis belongs to this entry only if it comes before the next ';'. In "B;A(x=1)"
        // the one at 3 lies past the ';' at 1, so B is read as a bare name.
        if (paren != std::string::npos && (end == std::string::npos || paren < end)) {
            std::size_t close = text.find(')', paren);
            if (close == std::string::npos) {
                Debug::LogError("[Input] missing ')' in \"" + text + "\"");
                // The rest of the text then counts as the argument list, and the search for ';'
                // below finds nothing, which ends the loop.
                close = text.size();
            }
            // Searched again from the ')' so that a ';' inside the parentheses does not end the
            // entry.
            end = text.find(';', close);
            InputNamedEntry e;
            e.name = Trim(text.substr(i, paren - i));
            std::string args = text.substr(paren + 1, close - paren - 1);
            std::size_t a = 0;
            // With "<=" an empty list "A()" gets one harmless pass; after the last part, a becomes
            // size + 1 and the loop ends.
            while (a <= args.size()) {
                std::size_t comma = args.find(',', a);
                if (comma == std::string::npos) comma = args.size();
                std::string kv = Trim(args.substr(a, comma - a));
                if (!kv.empty()) {
                    // The first '=' splits key from value. A repeated key keeps its last value:
                    // "x=1,x=2" gives 2.
                    std::size_t eq = kv.find('=');
                    if (eq == std::string::npos)
                        Debug::LogError("[Input] parameter \"" + kv + "\" of " + e.name + " has no value");
                    else
                        e.parameters.values[Trim(kv.substr(0, eq))] = Trim(kv.substr(eq + 1));
                }
                a = comma + 1;
            }
            if (!e.name.empty()) out.push_back(std::move(e));
        } else {
            std::string name = Trim(text.substr(i, end == std::string::npos ? std::string::npos : end - i));
            if (!name.empty()) out.push_back(InputNamedEntry{name, {}});
        }
        if (end == std::string::npos) break;
        i = end + 1;
    }
    return out;
}

InputSystem::InputSystem() {
    // Parameters are read once, when the processor is made; the returned function carries just the
    // results. Both axes flip by default, so a plain "InvertVector2" turns (1, 2) into (-1, -2).
    processors_["InvertVector2"] = [](const InputParameters& p) -> InputProcessorFn {
        bool ix = p.GetBool("invertX", true), iy = p.GetBool("invertY", true);
        return
            [ix, iy](const Vector2& v, const InputControlState*) { return Vector2(ix ? -v.x : v.x, iy ? -v.y : v.y); };
    };
    processors_["ScaleVector2"] = [](const InputParameters& p) -> InputProcessorFn {
        float sx = p.GetFloat("x", 1.0f), sy = p.GetFloat("y", 1.0f);
        return [sx, sy](const Vector2& v, const InputControlState*) { return Vector2(v.x * sx, v.y * sy); };
    };
    processors_["Scale"] = [](const InputParameters& p) -> InputProcessorFn {
        float f = p.GetFloat("factor", 1.0f);
        return [f](const Vector2& v, const InputControlState*) { return v * f; };
    };
}

InputSystem& InputSystem::Current() {
    static InputSystem system;
    // Checked on each call, so state of an old runtime is gone before a caller can reach it.
    // Device references from before a reset are no longer valid.
    if (Driver().Bind()) system.Reset();
    return system;
}

void InputSystem::Reset() {
    // Actions of the old runtime are dropped without events: their listeners are gone.
    std::vector<InputAction*> old;
    // Emptying enabled_ first means that the loop runs over a private list, which registering or
    // unregistering an action cannot disturb.
    old.swap(enabled_);
    for (InputAction* a : old) a->Forget();
    // virtualLayouts_ points into devices_, so the two have to be cleared together.
    devices_.clear();
    virtualLayouts_.clear();
    virtualPaths_.clear();
    cursorLock_ = CursorLockMode::None;
    cursorVisible_ = true;
    enhancedTouch_ = false;
}

std::int64_t InputSystem::Frame() { return Runtime::HasCurrent() ? Runtime::Current().Time().frameCount : 0; }

// Virtual devices are passed over, so one made for on-screen controls does not become the default.
// A real device added earlier through AddDevice() does serve as the default.
template <class T>
T& InputSystem::DefaultDevice(const char* layout) {
    for (auto& d : devices_)
        if (d->Layout() == layout && !d->IsVirtual())
            if (auto* t = dynamic_cast<T*>(d.get())) return *t;
    devices_.push_back(std::make_unique<T>());
    return static_cast<T&>(*devices_.back());
}

Keyboard& InputSystem::GetKeyboard() { return DefaultDevice<Keyboard>("Keyboard"); }
Mouse& InputSystem::GetMouse() { return DefaultDevice<Mouse>("Mouse"); }
Gamepad& InputSystem::GetGamepad() { return DefaultDevice<Gamepad>("Gamepad"); }
Joystick& InputSystem::GetJoystick() { return DefaultDevice<Joystick>("Joystick"); }
Touchscreen& InputSystem::GetTouchscreen() { return DefaultDevice<Touchscreen>("Touchscreen"); }
Pen& InputSystem::GetPen() { return DefaultDevice<Pen>("Pen"); }

// Layout names must match exactly, including case. The list holds pointers to the devices, so the
// returned reference survives later additions and ends with RemoveDevice() or a reset.
InputDevice& InputSystem::AddDevice(const std::string& layout, const std::string& name, bool isVirtual) {
    std::unique_ptr<InputDevice> d;
    if (layout == "Keyboard")
        d = std::make_unique<Keyboard>(name, isVirtual);
    else if (layout == "Mouse")
        d = std::make_unique<Mouse>(name, isVirtual);
    else if (layout == "Gamepad")
        d = std::make_unique<Gamepad>(name, isVirtual);
    else if (layout == "Joystick")
        d = std::make_unique<Joystick>(name, isVirtual);
    else if (layout == "Touchscreen")
        d = std::make_unique<Touchscreen>(name, isVirtual);
    else if (layout == "Pen")
        d = std::make_unique<Pen>(name, isVirtual);
    else
        d = std::make_unique<InputDevice>(layout, name, isVirtual);
    devices_.push_back(std::move(d));
    return *devices_.back();
}

void InputSystem::RemoveDevice(InputDevice& device) {
    auto it = std::find_if(devices_.begin(), devices_.end(), [&](auto& d) { return d.get() == &device; });
    if (it == devices_.end()) return;
    // The device leaves the list before the actions are re-evaluated but is destroyed only on
    // return, so pointers into it still hold during the notification.
    auto keep = std::move(*it);
    devices_.erase(it);
    NotifyControlChanged();
}

// Unlike DefaultDevice(), this also finds virtual devices.
InputDevice* InputSystem::FindDevice(const std::string& layout) const {
    for (auto& d : devices_)
        if (d->Layout() == layout) return d.get();
    return nullptr;
}

namespace {
// Cuts at the first ">/", so the control part may contain slashes: "<Touchscreen>/touch0/position"
// gives "Touchscreen" and "touch0/position".
bool SplitPath(const std::string& path, std::string& layout, std::string& control) {
    if (path.size() < 3 || path[0] != '<') return false;
    std::size_t close = path.find(">/");
    if (close == std::string::npos) return false;
    layout = path.substr(1, close - 1);
    control = path.substr(close + 2);
    return !layout.empty() && !control.empty();
}
}  // namespace

InputDevice* InputSystem::AcquireVirtualControl(const std::string& path, std::string& controlOut) {
    std::string layout;
    if (!SplitPath(path, layout, controlOut)) {
        Debug::LogError("[Input] on-screen control path \"" + path + "\" is not of the form <Device>/control");
        return nullptr;
    }
    auto it = virtualLayouts_.find(layout);
    if (it == virtualLayouts_.end()) {
        InputDevice& d = AddDevice(layout, "OnScreen" + layout, true);
        // Starts at zero users because the increment below counts this caller too.
        it = virtualLayouts_.emplace(layout, VirtualUse{&d, 0}).first;
    }
    ++it->second.users;
    // Counted by the exact path text, so the release must pass the same string. Each successful
    // acquire needs one release.
    ++virtualPaths_[path];
    return it->second.device;
}

void InputSystem::ReleaseVirtualControl(const std::string& path) {
    std::string layout, control;
    if (!SplitPath(path, layout, control)) return;
    auto p = virtualPaths_.find(path);
    auto it = virtualLayouts_.find(layout);
    if (p == virtualPaths_.end() || it == virtualLayouts_.end()) return;
    // The control is reset only when its last holder lets go; with two holders of one path, the
    // first release leaves the value alone. This comes before the device itself may be removed.
    if (--p->second == 0) {
        virtualPaths_.erase(p);
        it->second.device->ResetControl(control);
    }
    if (--it->second.users == 0) {
        InputDevice* d = it->second.device;
        // Erased before RemoveDevice(), which runs action listeners: one that acquires this layout
        // again then gets a new device, not the one being removed.
        virtualLayouts_.erase(it);
        RemoveDevice(*d);
    }
}

// Registering a known name replaces its factory, built-in ones included.
void InputSystem::RegisterProcessor(const std::string& name, InputProcessorFactory factory) {
    processors_[name] = std::move(factory);
}

bool InputSystem::HasProcessor(const std::string& name) const { return processors_.count(name) != 0; }

InputProcessorFn InputSystem::MakeProcessor(const InputNamedEntry& entry) const {
    auto it = processors_.find(entry.name);
    if (it == processors_.end()) {
        Debug::LogError("[Input] unknown processor \"" + entry.name + "\"");
        // This becomes an empty function; calling it would throw, so callers have to test the
        // result first.
        return nullptr;
    }
    return it->second(entry.parameters);
}

void InputSystem::NotifyControlChanged() {
    if (notifying_) {
        // A change made by a listener during a pass does not recurse; it asks the outer loop for
        // one more pass.
        notifyAgain_ = true;
        return;
    }
    notifying_ = true;
    int rounds = 0;
    do {
        notifyAgain_ = false;
        // Stops listeners that trigger each other endlessly: 32 passes run, and the 33rd round
        // logs and leaves.
        if (++rounds > 32) {
            Debug::LogError("[Input] action listeners keep writing controls; stopped after 32 rounds");
            break;
        }
        // Listeners may enable or disable actions during the pass, so it runs over a copy. The
        // lookup compares pointers only and skips an action that has been unregistered since,
        // without touching it.
        for (InputAction* a : std::vector<InputAction*>(enabled_))
            if (std::find(enabled_.begin(), enabled_.end(), a) != enabled_.end()) a->Reevaluate();
    } while (notifyAgain_);
    notifying_ = false;
}

void InputSystem::RegisterEnabled(InputAction* action) {
    // An action is listed once at most, and the order of enabling is the order of evaluation.
    if (std::find(enabled_.begin(), enabled_.end(), action) == enabled_.end()) enabled_.push_back(action);
}

void InputSystem::UnregisterEnabled(InputAction* action) { std::erase(enabled_, action); }

}  // namespace Engine
