#pragma once
// The sky and time-of-day stand-in: a scene component whose detail levels the graphics settings
// choose. Nothing is drawn. A scene holds at most one; Instance() is the first active one in the
// loaded scenes, or null when no scene has a sky. The hour (0..24, 24 the same moment as 0) is the
// time of day the sky shows; the day clock sets it.
//
// The sky reads its clouds from global shader values under the names below (colours: sun cloud, moon
// cloud, cloud; floats: density, sharpness, shadow, scale; vector: texture offset). Its fog mode says
// whether the sky paints the scene fog: none (0) or with the fog colour (1).
#include "engine/core/Component.h"

namespace Engine {

enum class SkyFogMode { None = 0, Color = 1 };

class SkyTimeOfDay : public Component {
public:
    static constexpr int MinQuality = 0;
    static constexpr int MaxQuality = 2;

    static constexpr const char* SunCloudColorName = "sky_SunCloudColor";
    static constexpr const char* MoonCloudColorName = "sky_MoonCloudColor";
    static constexpr const char* CloudColorName = "sky_CloudColor";
    static constexpr const char* CloudDensityName = "sky_CloudDensity";
    static constexpr const char* CloudSharpnessName = "sky_CloudSharpness";
    static constexpr const char* CloudShadowName = "sky_CloudShadow";
    static constexpr const char* CloudScaleName = "sky_CloudScale";
    static constexpr const char* CloudTextureOffsetName = "sky_CloudTextureOffset";

    static SkyTimeOfDay* Instance();

    // 0 (lowest) to 2; a value outside is refused with an error and changes nothing.
    int CloudQuality() const { return cloudQuality_; }
    void SetCloudQuality(int quality);
    int MeshQuality() const { return meshQuality_; }
    void SetMeshQuality(int quality);

    // 0 to 24; a value outside (or not a number) is refused with an error and changes nothing.
    float Hour() const { return hour_; }
    void SetHour(float hour);

    SkyFogMode FogMode() const { return fogMode_; }
    void SetFogMode(SkyFogMode mode) { fogMode_ = mode; }

private:
    SkyFogMode fogMode_ = SkyFogMode::Color;
    int cloudQuality_ = MaxQuality;
    int meshQuality_ = MaxQuality;
    float hour_ = 12.0f;
};

}  // namespace Engine
