/*
 * Holds a virtual device control between enable and disable and forwards values to it. Acquire()
 * obtains the device and ReleaseHeld() hands the same path back.
 */
#include "engine/input/OnScreenControl.h"

#include "engine/input/InputSystem.h"
#include "engine/log/Debug.h"

namespace Engine {

void OnScreenControl::SetControlPathInternal(const std::string& path) {
    controlPath_ = path;
    // With no device held, the path is only stored, and the next OnEnable() uses it.
    if (device_) {
        ReleaseHeld();
        Acquire();
    }
}

void OnScreenControl::Acquire() {
    std::string path = ControlPathInternal();
    if (path.empty()) {
        Debug::LogError("[Input] on-screen control " + Name() + " has no control path", this);
        return;
    }
    device_ = InputSystem::Current().AcquireVirtualControl(path, control_);
    // Remembered separately because ControlPathInternal() may return a different path by the time
    // of release.
    if (device_) heldPath_ = path;
}

void OnScreenControl::ReleaseHeld() {
    if (!device_) return;
    // Cleared first: the release can fire events, and a listener coming back here must not release
    // twice.
    device_ = nullptr;
    InputSystem::Current().ReleaseVirtualControl(heldPath_);
    heldPath_.clear();
}

void OnScreenControl::OnEnable() { Acquire(); }
void OnScreenControl::OnDisable() { ReleaseHeld(); }

void OnScreenControl::SendValueToControl(float value) {
    if (!device_) {
        Debug::LogError("[Input] on-screen control " + Name() + " holds no control", this);
        return;
    }
    device_->SetValue(control_, value);
}

void OnScreenControl::SendValueToControl(const Vector2& value) {
    if (!device_) {
        Debug::LogError("[Input] on-screen control " + Name() + " holds no control", this);
        return;
    }
    device_->SetVector2(control_, value);
}

}  // namespace Engine
