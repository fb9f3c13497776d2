#include "CommonCode/Portable/Cameras/RotationFrustrumClamper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/types/TypeRegistry.h"

ENGINE_TYPE(RotationFrustrumClamper, "RotationFrustrumClamper");

namespace {
Engine::Vector3 ProjectOnAxis(const Engine::Vector3& v, const Engine::Vector3& axis) {
    if (axis.SqrMagnitude() < std::numeric_limits<float>::min()) return {};
    return axis * (Engine::Vector3::Dot(v, axis) / axis.SqrMagnitude());
}
}  // namespace

Engine::Quaternion RotationFrustrumClamper::ClampAxis(const Engine::Quaternion& rotation,
                                                      const Engine::Quaternion& root, const Engine::Vector3& axis,
                                                      const Engine::Vector3& limits) {
    const Engine::Quaternion q1 = Engine::Quaternion::Euler(ProjectOnAxis(rotation.EulerAngles(), axis));
    const Engine::Quaternion q2 = Engine::Quaternion::Euler(ProjectOnAxis(root.EulerAngles(), axis));
    const float limit = ProjectOnAxis(limits, axis).Magnitude();
    const float dot = std::min(std::fabs(Engine::Quaternion::Dot(q2, q1)), 1.0f);
    const float angle = dot > 0.999999f ? 0.0f : 2.0f * std::acos(dot) * Engine::Mathf::Rad2Deg;
    const Engine::Quaternion q3 = angle == 0.0f ? q1 : Engine::Quaternion::Slerp(q2, q1, std::min(1.0f, limit / angle));
    const Engine::Vector3 ref(axis.y, axis.z, axis.x);
    return rotation * Engine::Quaternion::FromToRotation(q1 * ref, q3 * ref);
}

Engine::Quaternion RotationFrustrumClamper::Clamp(const Engine::Quaternion& rotation) const {
    const Engine::Transform* root = Root.Get();
    if (!root) return rotation;
    const Engine::Quaternion rootRotation = root->Rotation();
    Engine::Quaternion result = rotation;
    if (ClampY) result = ClampAxis(result, rootRotation, Engine::Vector3::Up(), max);
    if (ClampX) result = ClampAxis(result, rootRotation, Engine::Vector3::Right(), max);
    if (ClampZ) result = ClampAxis(result, rootRotation, Engine::Vector3::Forward(), max);
    return result;
}

void RotationFrustrumClamper::Sync() {
    Engine::Transform& own = GetTransform();
    own.SetRotation(Clamp(own.Rotation()));
}
