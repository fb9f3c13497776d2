/*
 * Limits a rotation separately on each axis, working on half-angle tangents.
 */
#include "CommonCode/Portable/Extensions/QuaternionExtensions.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Extensions {

Engine::Quaternion QuaternionExtensions::ClampAxis(const Engine::Quaternion& q, const Engine::Vector3& axisAngle) {
    constexpr float kHalfDegToRad = 0.008726646f;  // pi / 360
    const float lx = std::tan(axisAngle.x * kHalfDegToRad);
    const float ly = std::tan(axisAngle.y * kHalfDegToRad);
    const float lz = std::tan(axisAngle.z * kHalfDegToRad);
    using Engine::Mathf::Clamp;
    // For a turn about x alone, x / w is tan(angle / 2): 90 degrees gives 1, and a limit of 60
    // cuts it to about 0.577.
    return {Clamp(q.x / q.w, -lx, lx), Clamp(q.y / q.w, -ly, ly), Clamp(q.z / q.w, -lz, lz), 1.0f};
}

}  // namespace Extensions
