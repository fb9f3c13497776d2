#pragma once
// The input system of the current runtime: devices, value processors, the enabled actions and the
// cursor. State belongs to one runtime: when a new runtime is current, the system starts afresh.
//
// There is no separate input pass in the frame: a device write re-evaluates the enabled actions at
// once, so started / performed / canceled fire inside the write, and frame edges are stamped with the
// frame in progress (see InputDevice.h).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputDevice.h"
#include "engine/math/Vector2.h"

namespace Engine {

class InputAction;
struct InputControlState;

// Named parameters of a processor or interaction: "ScaleVector2(x=30,y=30)" -> {x: 30, y: 30}.
struct InputParameters {
    std::map<std::string, std::string> values;
    float GetFloat(const std::string& key, float fallback) const;
    bool GetBool(const std::string& key, bool fallback) const;
    int GetInt(const std::string& key, int fallback) const;
};

// One parsed "Name(k=v,...)" entry of a processor or interaction list.
struct InputNamedEntry {
    std::string name;
    InputParameters parameters;
};
// Parses "A(x=1);B" into entries. Malformed text logs an error and yields what could be read.
std::vector<InputNamedEntry> ParseInputEntries(const std::string& text);

// A value processor: takes the value (floats use x) and the control it came from (may be null).
using InputProcessorFn = std::function<Vector2(const Vector2& value, const InputControlState* control)>;
using InputProcessorFactory = std::function<InputProcessorFn(const InputParameters&)>;

enum class CursorLockMode { None, Locked, Confined };

class InputSystem {
public:
    static InputSystem& Current();

    // ---- devices (the default device of a layout is created on first use)
    Keyboard& GetKeyboard();
    Mouse& GetMouse();
    Gamepad& GetGamepad();
    Joystick& GetJoystick();
    Touchscreen& GetTouchscreen();
    Pen& GetPen();
    // A further device of a layout ("Keyboard", "Mouse", "Gamepad", "Joystick", "Touchscreen", "Pen");
    // unknown layouts make a plain device.
    InputDevice& AddDevice(const std::string& layout, const std::string& name, bool isVirtual = false);
    void RemoveDevice(InputDevice& device);
    const std::vector<std::unique_ptr<InputDevice>>& Devices() const { return devices_; }
    // The first device of a layout, or null.
    InputDevice* FindDevice(const std::string& layout) const;

    // ---- virtual controls for on-screen controls: a path "<Gamepad>/leftStick" is served by a virtual
    // device of that layout; devices are shared by every control using the same layout and removed
    // when their last control is released.
    InputDevice* AcquireVirtualControl(const std::string& path, std::string& controlOut);
    void ReleaseVirtualControl(const std::string& path);

    // ---- processors: the built-in ones ("InvertVector2", "ScaleVector2", "Scale") and the game's.
    // Registrations are process-wide: they outlive a runtime.
    void RegisterProcessor(const std::string& name, InputProcessorFactory factory);
    // Null (and an error logged) for an unknown name.
    InputProcessorFn MakeProcessor(const InputNamedEntry& entry) const;
    bool HasProcessor(const std::string& name) const;

    // ---- cursor
    CursorLockMode CursorLockState() const { return cursorLock_; }
    void SetCursorLockState(CursorLockMode mode) { cursorLock_ = mode; }
    bool CursorVisible() const { return cursorVisible_; }
    void SetCursorVisible(bool v) { cursorVisible_ = v; }

    // Switched on by the game, never off.
    bool EnhancedTouchEnabled() const { return enhancedTouch_; }
    void EnableEnhancedTouch() { enhancedTouch_ = true; }

    // The frame edges are stamped with (the runtime's frame count; 0 without a runtime).
    static std::int64_t Frame();

    // ---- internals used by devices and actions
    void NotifyControlChanged();
    void RegisterEnabled(InputAction* action);
    void UnregisterEnabled(InputAction* action);

private:
    InputSystem();
    void Reset();
    template <class T>
    T& DefaultDevice(const char* layout);

    std::vector<std::unique_ptr<InputDevice>> devices_;
    std::map<std::string, InputProcessorFactory> processors_;
    std::vector<InputAction*> enabled_;
    struct VirtualUse {
        InputDevice* device;
        int users;
    };
    std::map<std::string, VirtualUse> virtualLayouts_;
    std::map<std::string, int> virtualPaths_;
    CursorLockMode cursorLock_ = CursorLockMode::None;
    bool cursorVisible_ = true;
    bool enhancedTouch_ = false;
    bool notifying_ = false;
    bool notifyAgain_ = false;
};

// Cursor state (shortcuts to the input system).
struct Cursor {
    static CursorLockMode LockState() { return InputSystem::Current().CursorLockState(); }
    static void SetLockState(CursorLockMode m) { InputSystem::Current().SetCursorLockState(m); }
    static bool Visible() { return InputSystem::Current().CursorVisible(); }
    static void SetVisible(bool v) { InputSystem::Current().SetCursorVisible(v); }
};

}  // namespace Engine
