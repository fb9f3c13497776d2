#pragma once
// Base of on-screen controls: a UI component that writes into a virtual device control named by a
// control path ("<Gamepad>/leftStick"). While enabled it holds that control on a virtual device of the
// path's layout (shared with other on-screen controls); disabling releases it (the value goes back
// to zero).
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine {

class InputDevice;

class OnScreenControl : public Component {
public:
    // The control path. Derived controls keep it in their own field and expose it here.
    virtual std::string ControlPathInternal() const { return controlPath_; }
    virtual void SetControlPathInternal(const std::string& path);

    void OnEnable() override;
    void OnDisable() override;

    // Writes the value to the control (ignored with an error while no control is held).
    void SendValueToControl(float value);
    void SendValueToControl(const Vector2& value);
    // The virtual device holding the control, while enabled.
    InputDevice* Device() const { return device_; }

private:
    void Acquire();
    void ReleaseHeld();

    std::string controlPath_;
    std::string heldPath_;
    std::string control_;
    InputDevice* device_ = nullptr;
};

}  // namespace Engine
