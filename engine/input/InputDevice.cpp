/*
 * Keeps the state of a device's named controls and turns value writes into press and release
 * frames. The setters normalize the control name and pass through Write, which updates the slot,
 * stamps the current InputSystem frame and then notifies the system. Reads use the same normalized
 * names and never create a slot. An axis such as "leftstick/x" has no slot of its own but is one
 * component of its 2D control. Touchscreen also keeps a TouchState per finger and mirrors it into
 * ordinary controls.
 */
#include "engine/input/InputDevice.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"

namespace Engine {

namespace {
// Increased by each constructed device, so two devices of the same layout and name still have
// different ids.
int g_nextDeviceId = 1;

// The size test must come first: with a longer tail the unsigned subtraction would wrap around.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Splits "leftstick/x" into ("leftstick", 0); no axis gives -1.
int SplitAxis(const std::string& normalized, std::string& base) {
    // Set before any test, so base is a usable lookup key even when the result is -1.
    base = normalized;
    if (EndsWith(normalized, "/x") || EndsWith(normalized, "/y")) {
        std::string head = normalized.substr(0, normalized.size() - 2);
        // Only heads known to be 2D are split: "touch0/position/y" gives "touch0/position" and 1,
        // while "foo/x" remains a control of its own.
        if (InputDevice::Is2DControl(head)) {
            base = head;
            return normalized.back() == 'x' ? 0 : 1;
        }
    }
    return -1;
}
}  // namespace

InputDevice::InputDevice(std::string layout, std::string name, bool isVirtual)
    : layout_(std::move(layout)), name_(std::move(name)), virtual_(isVirtual), id_(g_nextDeviceId++) {}

// The cast to unsigned char is required, since std::tower is undefined for negative char values.
std::string InputDevice::Normalize(const std::string& control) {
    std::string out;
    out.reserve(control.size());
    for (char ch : control) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    return out;
}

// Expects a normalized name; "LeftStick" would not match. The suffix tests cover the per-finger
// controls such as "touch3/position".
bool InputDevice::Is2DControl(const std::string& n) {
    static const char* const names[] = {"leftstick", "rightstick", "stick",  "dpad", "hat",
                                        "position",  "delta",      "scroll", "tilt", "radius"};
    for (const char* s : names)
        if (n == s) return true;
    return EndsWith(n, "/position") || EndsWith(n, "/delta") || EndsWith(n, "/startposition");
}

bool InputDevice::IsFrameLocal(const std::string& n) { return n == "delta" || n == "scroll" || EndsWith(n, "/delta"); }

// The 2D and frame-local flags are derived from the name once, when the first write creates the
// slot.
InputControlState& InputDevice::Slot(const std::string& normalized) {
    auto it = controls_.find(normalized);
    if (it != controls_.end()) return it->second;
    InputControlState s;
    s.name = normalized;
    s.is2D = Is2DControl(normalized);
    s.frameLocal = IsFrameLocal(normalized);
    return controls_.emplace(normalized, s).first->second;
}

// A negative pressedOverride derives the press from the value's magnitude: a stick at (0.3, 0.4)
// has 0.5, which is compared with PressPoint. Zero forces released and a positive number forces
// pressed. The name must already be normalized, or a second slot would appear that reads cannot
// find.
void InputDevice::Write(const std::string& normalized, const Vector2& value, int pressedOverride) {
    InputControlState& s = Slot(normalized);
    std::int64_t frame = InputSystem::Frame();
    s.value = s.is2D ? value : Vector2(value.x, 0.0f);
    s.writtenFrame = frame;
    bool pressed = pressedOverride >= 0 ? pressedOverride != 0 : s.value.Magnitude() >= PressPoint;
    // Both tests need the previous s.pressed, so it is overwritten only after them. Writing a held
    // control again leaves pressFrame alone; a press and release within one frame stamp both, and
    // both per-frame queries then answer true.
    if (pressed && !s.pressed) s.pressFrame = frame;
    if (!pressed && s.pressed) s.releaseFrame = frame;
    s.pressed = pressed;
    InputSystem::Current().NotifyControlChanged();
}

void InputDevice::SetValue(const std::string& control, float value) {
    std::string base;
    std::string n = Normalize(control);
    int axis = SplitAxis(n, base);
    if (axis >= 0) {
        // The current vector is read first to keep the other axis: with the stick at (0.2, 0.7),
        // setting "leftstick/x" to 0.5 writes (0.5, 0.7).
        Vector2 v = ReadVector2(base);
        v[axis] = value;
        Write(base, v);
        return;
    }
    Write(n, Vector2(value, 0.0f));
}

void InputDevice::SetVector2(const std::string& control, const Vector2& value) {
    std::string n = Normalize(control);
    if (!Is2DControl(n)) {
        Debug::LogWarning("[Input] " + name_ + "/" + control + " holds one value; only x was written");
    }
    Write(n, value);
}

void InputDevice::ResetControl(const std::string& control) {
    std::string n = Normalize(control);
    // The count test avoids creating a slot for a control that was never written. The override of
    // 0 forces the release.
    if (controls_.count(n)) Write(n, Vector2(), 0);
}

// Looks up the whole name without splitting off an axis; null means that nothing has been written
// under it.
const InputControlState* InputDevice::FindControl(const std::string& control) const {
    auto it = controls_.find(Normalize(control));
    return it == controls_.end() ? nullptr : &it->second;
}

// An axis is returned in x with y at zero, which lets ReadValue simply take x: for a stick at
// (0.2, 0.7), "leftstick/y" gives (0.7, 0). A control without a slot reads as zero.
Vector2 InputDevice::ReadVector2(const std::string& control) const {
    std::string base;
    int axis = SplitAxis(Normalize(control), base);
    auto it = controls_.find(base);
    if (it == controls_.end()) return {};
    Vector2 v = it->second.Current(InputSystem::Frame());
    if (axis >= 0) return {v[axis], 0.0f};
    return v;
}

float InputDevice::ReadValue(const std::string& control) const { return ReadVector2(control).x; }

bool InputDevice::IsPressed(const std::string& control) const {
    const InputControlState* s = FindControl(control);
    return s && s->pressed;
}
bool InputDevice::WasPressedThisFrame(const std::string& control) const {
    const InputControlState* s = FindControl(control);
    return s && s->pressFrame == InputSystem::Frame();
}
bool InputDevice::WasReleasedThisFrame(const std::string& control) const {
    const InputControlState* s = FindControl(control);
    return s && s->releaseFrame == InputSystem::Frame();
}

// ---- touchscreen

void Touchscreen::SetTouch(int index, TouchPhase phase, const Vector2& position, const Vector2& delta) {
    if (index < 0 || index >= MaxTouches) {
        Debug::LogError("[Input] touch index " + std::to_string(index) + " is out of range 0.." +
                        std::to_string(MaxTouches - 1));
        return;
    }
    TouchState& t = touches_[static_cast<std::size_t>(index)];
    bool down = phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
    // Ids start at 1, so the finger at index 0 has id 1.
    t.touchId = index + 1;
    t.phase = phase;
    t.position = position;
    t.delta = delta;
    // Stamped on each call, even if the phase is unchanged; ActiveTouches relies on it to tell
    // fresh touches from resting ones.
    t.phaseFrame = InputSystem::Frame();
    std::string prefix = "touch" + std::to_string(index) + "/";
    // Contact is passed explicitly because the magnitude of a position says nothing about it: a
    // finger at (0, 0) would count as released, and one lifted at (300, 200) as still pressed.
    Write(prefix + "position", position, down ? 1 : 0);
    Write(prefix + "delta", delta, down ? 1 : 0);
    Write(prefix + "press", Vector2(down ? 1.0f : 0.0f, 0.0f));
    // The first finger also drives the controls without a prefix, so bindings to plain "position"
    // or "press" follow it.
    if (index == 0) {
        Write("position", position, down ? 1 : 0);
        Write("delta", delta, down ? 1 : 0);
        Write("press", Vector2(down ? 1.0f : 0.0f, 0.0f));
    }
}

void Touchscreen::MoveTouch(int index, const Vector2& position) {
    if (index < 0 || index >= MaxTouches) {
        // SetTouch is called only to log the range error; returning here keeps the bad index away
        // from touches_.
        SetTouch(index, TouchPhase::Moved, position);
        return;
    }
    // Copied before SetTouch overwrites it. A move from (10, 10) to (14, 9) gives the delta (4,
    // -1); with several moves in one frame, the delta covers the last one only.
    Vector2 previous = touches_[static_cast<std::size_t>(index)].position;
    SetTouch(index, TouchPhase::Moved, position, position - previous);
}

void Touchscreen::EndTouch(int index) {
    if (index < 0 || index >= MaxTouches) {
        SetTouch(index, TouchPhase::Ended, {});
        return;
    }
    // The finger lifts where it was last seen.
    SetTouch(index, TouchPhase::Ended, touches_[static_cast<std::size_t>(index)].position);
}

// An index out of range gives a shared default state and, unlike SetTouch, logs nothing.
const TouchState& Touchscreen::Touch(int index) const {
    static const TouchState none{};
    if (index < 0 || index >= MaxTouches) return none;
    return touches_[static_cast<std::size_t>(index)];
}

// A touch that began in frame 10 is listed as Began in that frame and, if not updated, as
// Stationary with zero delta from frame 11. If it ends in frame 12 it is still listed there, so
// its end can be observed, and is gone in frame 13.
std::vector<TouchState> Touchscreen::ActiveTouches() const {
    std::vector<TouchState> out;
    std::int64_t frame = InputSystem::Frame();
    for (const TouchState& t : touches_) {
        bool down = t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary;
        bool endedNow = (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) && t.phaseFrame == frame;
        if (down || endedNow) {
            // The phase is changed on a copy, so the stored touch keeps the phase it was last
            // given.
            TouchState copy = t;
            // A touch that began or moved in an earlier frame and was not touched since is stationary.
            if (down && t.phaseFrame != frame) {
                copy.phase = TouchPhase::Stationary;
                copy.delta = {};
            }
            out.push_back(copy);
        }
    }
    return out;
}

// Includes touches that ended in the current frame, so it can be above zero with no finger down.
int Touchscreen::TouchCount() const { return static_cast<int>(ActiveTouches().size()); }

bool Keyboard::HasKey(const std::string& controlName) {
    // Built once, on the first call. Entries must be lower case, because the lookup normalizes its
    // argument.
    static const std::set<std::string> keys = [] {
        std::set<std::string> k = {
            "space",          "enter",       "tab",         "backquote",    "quote",       "semicolon",
            "comma",          "period",      "slash",       "backslash",    "leftbracket", "rightbracket",
            "minus",          "equals",      "leftshift",   "rightshift",   "leftalt",     "rightalt",
            "leftctrl",       "rightctrl",   "leftmeta",    "rightmeta",    "contextmenu", "escape",
            "leftarrow",      "rightarrow",  "uparrow",     "downarrow",    "backspace",   "pagedown",
            "pageup",         "home",        "end",         "insert",       "delete",      "capslock",
            "numlock",        "printscreen", "scrolllock",  "pause",        "numpadenter", "numpaddivide",
            "numpadmultiply", "numpadplus",  "numpadminus", "numpadperiod", "numpadequals"};
        for (char c = 'a'; c <= 'z'; ++c) k.insert(std::string(1, c));
        for (char c = '0'; c <= '9'; ++c) {
            k.insert(std::string(1, c));
            k.insert(std::string("numpad") + c);
        }
        for (int f = 1; f <= 12; ++f) k.insert("f" + std::to_string(f));
        return k;
    }();
    return keys.count(Normalize(controlName)) > 0;
}

}  // namespace Engine
