/*
 * Samples an exponential spiral at even angle steps and hands the points to a line renderer.
 * Generate walks the angles, each passing through radius, point on the plane and the Space
 * rotation. The static functions hold the bare formulas, and the members supply them with the
 * component's settings. CalculateLogAngleByRadius is the inverse of CalculateExpRadiusByAngle for
 * the same factor and offset.
 */
#include "CommonCode/Tools/Drawing/SpiralDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/text/Invariant.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Drawing {

ENGINE_TYPE(SpiralDrawer, "Tools.Drawing.SpiralDrawer");

namespace {

constexpr float kDeg2Rad = Engine::Mathf::Deg2Rad;
constexpr float kRad2Deg = Engine::Mathf::Rad2Deg;

// (cos a * radius, 0, sin a * radius) for a in degrees.
Engine::Vector3 OnPlane(float angle, float radius) {
    const float radians = angle * kDeg2Rad;
    return {std::cos(radians) * radius, 0.0f, std::sin(radians) * radius};
}

}  // namespace

void SpiralDrawer::Reset() { _lineRenderer = Owner()->GetComponent<Engine::LineRenderer>(); }

void SpiralDrawer::OnFrame() {
    if (IsChanged) Generate();
}

void SpiralDrawer::OnValidate() {
    // The corrected step is written back to the field, so the stored value matches what is drawn.
    AngleStep = std::max(AngleStep, MinAngleStep);
    Generate();
}

void SpiralDrawer::Generate() {
    Engine::LineRenderer* line = _lineRenderer.Get();
    if (!line) return;
    // Clamped again because OnFrame reaches this without OnValidate; a step of 0 would never get
    // past a positive Angle.
    const float step = std::max(AngleStep, MinAngleStep);
    std::vector<Engine::Vector3> points;
    for (int i = 0;; ++i) {
        // Multiplying the index avoids the rounding error that repeated addition would build up.
        const float angle = static_cast<float>(i) * step;
        // The end angle is excluded: Angle 90 with step 30 gives points at 0, 30 and 60. Zero or
        // less gives no points, and the negated test also stops on NaN.
        if (!(angle < Angle)) break;
        points.push_back(CalculateExpPositionByAngle(angle));
    }
    line->SetPositions(std::move(points));
}

float SpiralDrawer::CalculateExpRadius(float angle) const {
    return CalculateExpRadiusByAngle(angle, GrowFactor, RadiusOffset);
}

// The distance is the radius before RadiusFactor is applied, as CalculateExpRadius returns it.
float SpiralDrawer::CalculateDegrees(float distance) const {
    return CalculateLogAngleByRadius(distance, GrowFactor, RadiusOffset);
}

Engine::Vector3 SpiralDrawer::CalculateExpPositionByAngle(float angle) const {
    return Engine::Quaternion::Euler(Space) * OnPlane(angle, RadiusFactor * CalculateExpRadius(angle));
}

Engine::Vector3 SpiralDrawer::CalculateArchimedPosition(float angle, float spiralStep) const {
    const Engine::Quaternion rotation = Engine::Quaternion::Euler(Space);
    const float radians = angle * kDeg2Rad;
    // The inner angle is converted once more, as the drawing has always done.
    const Engine::Vector3 unit = rotation * OnPlane(radians, RadiusFactor);
    // Rotations keep length, so the distance from the centre is RadiusFactor * radians *
    // spiralStep and grows evenly with the angle.
    return rotation * (unit * (radians * spiralStep));
}

float SpiralDrawer::CalculateExpRadiusByAngle(float angle, float growFactor, float radiusOffset) {
    // With growFactor 360 and offset -1, angle 0 gives exp(0) - 1 = 0, the centre, and angle 180
    // gives exp(pi) - 1, about 22.14.
    return std::exp(angle * kDeg2Rad * (growFactor / 360.0f)) + radiusOffset;
}

float SpiralDrawer::CalculateLogAngleByRadius(float distance, float growFactor, float radiusOffset) {
    // Undoes the formula above: with growFactor 360 and offset -1, 22.14 gives ln(23.14), about
    // pi, and so 180 degrees. The distance must exceed radiusOffset, as the logarithm has no
    // finite value otherwise, and growFactor must not be 0.
    return std::log(distance - radiusOffset) * kRad2Deg / (growFactor / 360.0f);
}

// Unlike the member of the same name, this one fixes the offset at -1, so the curve starts at the
// centre, and leaves out the Space rotation.
Engine::Vector3 SpiralDrawer::CalculateExpPositionByAngle(float angle, float growFactor, float raduisFactor) {
    return OnPlane(angle, raduisFactor * CalculateExpRadiusByAngle(angle, growFactor, -1.0f));
}

void SpiralDrawer::Debug_CalculateAngle() const {
    using Engine::Invariant::FormatFloat;
    const float angle = CalculateDegrees(Distance);
    const float radius = CalculateExpRadiusByAngle(angle, GrowFactor, -1.0f);
    Engine::Debug::Log("Angle : " + FormatFloat(angle), this);
    Engine::Debug::Log("Radius : " + FormatFloat(radius), this);
    // The magnitude is the point's distance from the centre, so this value includes RadiusFactor
    // while the radius logged before it does not.
    Engine::Debug::Log(
        "Drawed Radius : " + FormatFloat(CalculateExpPositionByAngle(angle, GrowFactor, RadiusFactor).Magnitude()),
        this);
    Engine::Debug::Log(
        "Drawed Radius By Distance : " + FormatFloat(CalculateExpPositionByDistance(Distance).Magnitude()), this);
}

}  // namespace Tools::Drawing
