#pragma once
// Virtual input devices. Tests, the session driver and on-screen controls write into them; the
// actions bound to their controls see the change at once (events fire inside the write).
//
// Control names are case-insensitive ("leftShift" == "leftshift"). A control holds a 2D value; button
// and axis controls use only x. A button counts as pressed at magnitude >= 0.5. Delta and scroll
// controls are frame-local: they read as zero in frames after the one they were written in.
// Edges ("pressed this frame") are stamped with the frame in progress (between frames: the next one).
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {

struct InputControlState {
    std::string name;  // lower case, e.g. "w", "leftstick", "touch0/position"
    Vector2 value;
    bool is2D = false;
    bool frameLocal = false;
    bool pressed = false;
    std::int64_t writtenFrame = -1;
    std::int64_t pressFrame = -1;
    std::int64_t releaseFrame = -1;

    Vector2 Current(std::int64_t frame) const { return frameLocal && writtenFrame != frame ? Vector2() : value; }
};

class InputDevice {
public:
    static constexpr float PressPoint = 0.5f;

    InputDevice(std::string layout, std::string name, bool isVirtual = false);
    virtual ~InputDevice() = default;
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    const std::string& Layout() const { return layout_; }
    const std::string& Name() const { return name_; }
    bool IsVirtual() const { return virtual_; }
    int Id() const { return id_; }

    // Writes a control ("w", "leftStick", "leftStick/x", "touch0/position"). A "/x" or "/y" suffix on a
    // 2D control writes one axis.
    void SetValue(const std::string& control, float value);
    void SetVector2(const std::string& control, const Vector2& value);
    void Press(const std::string& control) { SetValue(control, 1.0f); }
    void Release(const std::string& control) { SetValue(control, 0.0f); }
    // Puts a control back to its default (zero, released).
    void ResetControl(const std::string& control);

    // Reads; unknown controls read as zero and released.
    Vector2 ReadVector2(const std::string& control) const;
    float ReadValue(const std::string& control) const;
    bool IsPressed(const std::string& control) const;
    bool WasPressedThisFrame(const std::string& control) const;
    bool WasReleasedThisFrame(const std::string& control) const;

    const InputControlState* FindControl(const std::string& control) const;
    const std::map<std::string, InputControlState>& Controls() const { return controls_; }

    // Lower-cases a control name; "/x", "/y" suffixes are kept.
    static std::string Normalize(const std::string& control);
    // Whether a control of this name holds a 2D value (sticks, positions, deltas, scroll, dpad).
    static bool Is2DControl(const std::string& normalized);
    static bool IsFrameLocal(const std::string& normalized);

protected:
    // Writes a whole control; pressedOverride forces the pressed flag (touch positions follow the touch).
    void Write(const std::string& normalized, const Vector2& value, int pressedOverride = -1);

private:
    InputControlState& Slot(const std::string& normalized);

    std::string layout_;
    std::string name_;
    bool virtual_;
    int id_;
    std::map<std::string, InputControlState> controls_;
};

class Keyboard : public InputDevice {
public:
    explicit Keyboard(std::string name = "Keyboard", bool isVirtual = false)
        : InputDevice("Keyboard", std::move(name), isVirtual) {}
    // A key of the standard layout, by control name ("escape", "leftShift", "a", "1", "f5",
    // "numpadEnter"; any letter case).
    static bool HasKey(const std::string& controlName);
};

class Mouse : public InputDevice {
public:
    explicit Mouse(std::string name = "Mouse", bool isVirtual = false)
        : InputDevice("Mouse", std::move(name), isVirtual) {}
    void SetPosition(const Vector2& p) { SetVector2("position", p); }
    void SetDelta(const Vector2& d) { SetVector2("delta", d); }
    void SetScroll(const Vector2& s) { SetVector2("scroll", s); }
    Vector2 Position() const { return ReadVector2("position"); }
};

class Gamepad : public InputDevice {
public:
    explicit Gamepad(std::string name = "Gamepad", bool isVirtual = false)
        : InputDevice("Gamepad", std::move(name), isVirtual) {}
};

class Joystick : public InputDevice {
public:
    explicit Joystick(std::string name = "Joystick", bool isVirtual = false)
        : InputDevice("Joystick", std::move(name), isVirtual) {}
};

class Pen : public InputDevice {
public:
    explicit Pen(std::string name = "Pen", bool isVirtual = false) : InputDevice("Pen", std::move(name), isVirtual) {}
    void SetPosition(const Vector2& p) { SetVector2("position", p); }
    void SetDelta(const Vector2& d) { SetVector2("delta", d); }
};

enum class TouchPhase { None, Began, Moved, Stationary, Ended, Canceled };

struct TouchState {
    int touchId = 0;
    TouchPhase phase = TouchPhase::None;
    Vector2 position;
    Vector2 delta;
    std::int64_t phaseFrame = -1;
};

// Ten touches "touch0".."touch9", each with "position", "delta" and "press" controls. Touch 0 is the
// primary touch and also feeds the screen-level "position", "delta" and "press" controls.
class Touchscreen : public InputDevice {
public:
    static constexpr int MaxTouches = 10;
    explicit Touchscreen(std::string name = "Touchscreen", bool isVirtual = false)
        : InputDevice("Touchscreen", std::move(name), isVirtual) {}

    // Began, Moved and Stationary hold the touch down; Ended and Canceled lift it (its position stays).
    void SetTouch(int index, TouchPhase phase, const Vector2& position, const Vector2& delta = {});
    void BeginTouch(int index, const Vector2& position) { SetTouch(index, TouchPhase::Began, position); }
    void MoveTouch(int index, const Vector2& position);
    void EndTouch(int index);

    const TouchState& Touch(int index) const;
    // Touches down, plus those that ended or were cancelled in this frame.
    int TouchCount() const;
    // The counted touches, in index order.
    std::vector<TouchState> ActiveTouches() const;

private:
    std::array<TouchState, MaxTouches> touches_{};
};

}  // namespace Engine
