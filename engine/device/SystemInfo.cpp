/*
 * Keeps one device profile for the whole process, reading the machine's defaults only when none is
 * set.
 */
#include "engine/device/SystemInfo.h"

#include <mutex>
#include <optional>

namespace Engine {

namespace {
std::mutex g_mutex;
std::optional<DeviceProfile> g_profile;  // none: the machine's, read at the next use
}  // namespace

DeviceProfile SystemInfo::Profile() {
    std::lock_guard lock(g_mutex);
    if (!g_profile) g_profile = DeviceProfile::MachineDefaults();
    // A copy, made under the lock: a later SetProfile does not reach it.
    return *g_profile;
}

void SystemInfo::SetProfile(const DeviceProfile& profile) {
    std::lock_guard lock(g_mutex);
    g_profile = profile;
}

void SystemInfo::ResetProfile() {
    std::lock_guard lock(g_mutex);
    g_profile.reset();
}

}  // namespace Engine
