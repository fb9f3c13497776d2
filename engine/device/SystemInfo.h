#pragma once
// The device as the game reads it: the current DeviceProfile. It starts as the machine's defaults
// (DeviceProfile::MachineDefaults, read once); the app applies the command line's --device settings
// and tests set a profile of their own with SetProfile (ResetProfile puts the machine's back).
// Code that decides by device reads SystemInfo::Profile(), never the host directly.
#include "engine/device/DeviceProfile.h"

namespace Engine {

class SystemInfo {
public:
    static DeviceProfile Profile();
    static void SetProfile(const DeviceProfile& profile);
    static void ResetProfile();
};

}  // namespace Engine
