/*
 * Keeps one process-wide set of orientation values behind a mutex and copies it whole in and out,
 * so a reader never sees half of an update.
 */
#include "engine/camera/ScreenOrientation.h"

#include <mutex>

namespace Engine {

namespace {
std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}
ScreenOrientationSettings::Values& Stored() {
    static ScreenOrientationSettings::Values values;
    return values;
}
}  // namespace

ScreenOrientationSettings::Values ScreenOrientationSettings::Current() {
    std::lock_guard lock(Mutex());
    return Stored();
}

void ScreenOrientationSettings::Set(const Values& values) {
    std::lock_guard lock(Mutex());
    Stored() = values;
}

}  // namespace Engine
