#pragma once
// Draws an exponential spiral with a line renderer. Angles are in degrees; with k = GrowFactor / 360
// the radius at angle a is RadiusOffset + e^(a * pi / 180 * k), drawn scaled by RadiusFactor in the
// plane rotated by the Euler angles `Space`.
//
// Generate() puts one point every AngleStep degrees (at least 0.01) from 0 while below `Angle`; it
// runs every frame while `IsChanged` is set, and after each editor change (OnValidate).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace Tools::Drawing {

class SpiralDrawer : public Engine::Component {
public:
    static constexpr float MinAngleStep = 0.01f;

    void OnFrame() override;
    void OnValidate();
    // Editor reset: the line renderer of its own object.
    void Reset();

    void Generate();
    // Declared for a length-based spiral; gives no points.
    std::vector<Engine::Vector3> CreatePositionsLength() const { return {}; }

    float CalculateExpRadius(float angle) const;
    float MaxDistance() const { return CalculateExpRadius(Angle); }
    // The angle whose radius is `distance` (the inverse of CalculateExpRadius).
    float CalculateDegrees(float distance) const;
    Engine::Vector3 CalculateExpPositionByAngle(float angle) const;
    Engine::Vector3 CalculateExpPositionByDistance(float distance) const {
        return CalculateExpPositionByAngle(CalculateDegrees(distance));
    }
    Engine::Vector3 CalculateArchimedPosition(float angle, float spiralStep) const;
    // Logs "Angle : ", "Radius : ", "Drawed Radius : " and "Drawed Radius By Distance : " for `Distance`.
    void Debug_CalculateAngle() const;

    // e^(a * growFactor / 360) + radiusOffset.
    static float CalculateExpRadiusByAngle(float angle, float growFactor, float radiusOffset);
    // The inverse of CalculateExpRadiusByAngle.
    static float CalculateLogAngleByRadius(float distance, float growFactor, float radiusOffset);
    // Unrotated, with the radius e^(a * growFactor / 360) - 1 (0 at angle 0).
    static Engine::Vector3 CalculateExpPositionByAngle(float angle, float growFactor, float raduisFactor);

    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    Engine::Vector3 Space;
    float Angle = 360.0f;
    float GrowFactor = 1.0f;
    float HeightFactor = 1.0f;
    float AngleStep = 1.0f;
    float RadiusOffset = -1.0f;
    float RadiusFactor = 1.0f;
    bool IsChanged = false;
    float Distance = 10.0f;
};

}  // namespace Tools::Drawing
