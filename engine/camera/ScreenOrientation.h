#pragma once
// The screen's orientation settings: the configured orientation and the four auto-rotation
// permissions (used when the orientation is AutoRotation). Headless defaults: landscape-left fixed,
// the two landscape rotations allowed.
#include <cstdint>

namespace Engine {

enum class ScreenOrientation : std::int32_t {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

class ScreenOrientationSettings {
public:
    struct Values {
        ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
        bool autorotateToPortrait = false;
        bool autorotateToPortraitUpsideDown = false;
        bool autorotateToLandscapeLeft = true;
        bool autorotateToLandscapeRight = true;
    };
    static Values Current();
    static void Set(const Values& values);
    static void ResetDefaults() { Set(Values{}); }
};

}  // namespace Engine
