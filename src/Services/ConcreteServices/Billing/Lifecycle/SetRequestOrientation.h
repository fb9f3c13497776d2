#pragma once
// The listener that applies the game's orientation rules to every activity when it is created or
// resumed ("setRequestedOrientation" with the constant's number), from the engine's orientation
// settings, first match wins: auto-rotation configured -> SENSOR; landscape-right allowed ->
// SENSOR_LANDSCAPE with landscape-left too, else LANDSCAPE; portrait allowed -> SENSOR_PORTRAIT with
// upside-down too, else PORTRAIT; otherwise UNSPECIFIED.
#include <cstdint>

#include "Services/ConcreteServices/Billing/Lifecycle/ActivityLifecycleCallbacks.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Billing {

class SetRequestOrientation : public ActivityLifecycleCallbacks {
public:
    enum class ScreenOrientationAndroid : std::int32_t {
        SCREEN_ORIENTATION_UNSET = -2,
        SCREEN_ORIENTATION_UNSPECIFIED = -1,
        SCREEN_ORIENTATION_LANDSCAPE = 0,
        SCREEN_ORIENTATION_PORTRAIT = 1,
        SCREEN_ORIENTATION_USER = 2,
        SCREEN_ORIENTATION_BEHIND = 3,
        SCREEN_ORIENTATION_SENSOR = 4,
        SCREEN_ORIENTATION_NOSENSOR = 5,
        SCREEN_ORIENTATION_SENSOR_LANDSCAPE = 6,
        SCREEN_ORIENTATION_SENSOR_PORTRAIT = 7,
        SCREEN_ORIENTATION_REVERSE_LANDSCAPE = 8,
        SCREEN_ORIENTATION_REVERSE_PORTRAIT = 9,
        SCREEN_ORIENTATION_FULL_SENSOR = 10,
        SCREEN_ORIENTATION_USER_LANDSCAPE = 11,
        SCREEN_ORIENTATION_USER_PORTRAIT = 12,
        SCREEN_ORIENTATION_FULL_USER = 13,
        SCREEN_ORIENTATION_LOCKED = 14
    };

    void onActivityCreated(Handle activity, Handle bundle) override;
    void onActivityResumed(Handle activity) override;

    // Public for the table of settings it is tested with.
    static ScreenOrientationAndroid GetScreenOrientation();

private:
    void SetRequestedOrientation(Handle activity);
};

}  // namespace Services::ConcreteServices::Billing
