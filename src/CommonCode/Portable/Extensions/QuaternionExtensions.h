#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Extensions {

class QuaternionExtensions {
public:
    // Divides x, y, z by w and clamps each to the tangent of half its axis limit (degrees);
    // the result (x, y, z, 1) is not normalized.
    static Engine::Quaternion ClampAxis(const Engine::Quaternion& q, const Engine::Vector3& axisAngle);
};

}  // namespace Extensions
