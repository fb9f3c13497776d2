/*
 * Sends an orientation request to the activity through the bridge from the created and resumed
 * callbacks. The settings are read afresh for each request, so a change made while an activity is
 * paused reaches it at its next resume.
 */
#include "Services/ConcreteServices/Billing/Lifecycle/SetRequestOrientation.h"

#include "engine/camera/ScreenOrientation.h"

namespace Services::ConcreteServices::Billing {

void SetRequestOrientation::onActivityCreated(Handle activity, Handle /*bundle*/) { SetRequestedOrientation(activity); }

void SetRequestOrientation::onActivityResumed(Handle activity) { SetRequestedOrientation(activity); }

void SetRequestOrientation::SetRequestedOrientation(Handle activity) {
    Platform::Store::AndroidBridgePlatform::Current()->CallInt(activity, "setRequestedOrientation",
                                                               static_cast<std::int32_t>(GetScreenOrientation()));
}

SetRequestOrientation::ScreenOrientationAndroid SetRequestOrientation::GetScreenOrientation() {
    using O = ScreenOrientationAndroid;
    const auto s = Engine::ScreenOrientationSettings::Current();
    if (s.orientation == Engine::ScreenOrientation::AutoRotation) return O::SCREEN_ORIENTATION_SENSOR;
    // Landscape is tested before portrait: with landscape-right and portrait both allowed and
    // landscape-left off, the result is LANDSCAPE (0), whatever the portrait flags say.
    if (s.autorotateToLandscapeRight)
        return s.autorotateToLandscapeLeft ? O::SCREEN_ORIENTATION_SENSOR_LANDSCAPE : O::SCREEN_ORIENTATION_LANDSCAPE;
    if (s.autorotateToPortrait)
        return s.autorotateToPortraitUpsideDown ? O::SCREEN_ORIENTATION_SENSOR_PORTRAIT
                                                : O::SCREEN_ORIENTATION_PORTRAIT;
    return O::SCREEN_ORIENTATION_UNSPECIFIED;
}

}  // namespace Services::ConcreteServices::Billing
