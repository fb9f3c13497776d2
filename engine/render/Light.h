#pragma once
// Light and wind-zone records, and scene-wide render settings.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

enum class LightType { Spot, Directional, Point, Area };

class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
};

class WindZone : public Component {
public:
    float windMain = 1.0f;
    float windTurbulence = 1.0f;
    float windPulseMagnitude = 0.5f;
    float windPulseFrequency = 0.01f;
};

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Scene render settings (reset with a new runtime by whoever owns scene loading; plain statics here).
// The ambient sky colour reaches shaders as the built-in global colour AmbientSkyName.
struct RenderSettings {
    static constexpr const char* AmbientSkyName = "engine_AmbientSky";
    static inline bool fog = false;
    static inline float fogDensity = 0.01f;
    static inline Color fogColor = Color::Gray();
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline Color ambientLight = Color(0.2f, 0.2f, 0.2f, 1.0f);
    static void Reset() {
        fog = false;
        fogDensity = 0.01f;
        fogColor = Color::Gray();
        fogMode = FogMode::ExponentialSquared;
        ambientLight = Color(0.2f, 0.2f, 0.2f, 1.0f);
    }
};

}  // namespace Engine
