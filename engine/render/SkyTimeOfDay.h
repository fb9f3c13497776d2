#pragma once
// The sky and time-of-day stand-in: a scene component whose detail levels the graphics settings
// choose. Nothing is drawn. A scene holds at most one; Instance() is the first active one in the
// loaded scenes, or null when no scene has a sky. The hour (0..24, 24 the same moment as 0) is the
// time of day the sky shows; the day clock sets it.
#include "engine/core/Component.h"

namespace Engine {

class SkyTimeOfDay : public Component {
public:
    static constexpr int MinQuality = 0;
    static constexpr int MaxQuality = 2;

    static SkyTimeOfDay* Instance();

    // 0 (lowest) to 2; a value outside is refused with an error and changes nothing.
    int CloudQuality() const { return cloudQuality_; }
    void SetCloudQuality(int quality);
    int MeshQuality() const { return meshQuality_; }
    void SetMeshQuality(int quality);

    // 0 to 24; a value outside (or not a number) is refused with an error and changes nothing.
    float Hour() const { return hour_; }
    void SetHour(float hour);

private:
    int cloudQuality_ = MaxQuality;
    int meshQuality_ = MaxQuality;
    float hour_ = 12.0f;
};

}  // namespace Engine
