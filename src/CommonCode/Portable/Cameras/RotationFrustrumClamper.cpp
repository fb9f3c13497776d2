/*
 * Keeps a rotation within angular limits. Sync() passes the own world rotation through Clamp(),
 * which holds each enabled axis near the root's rotation by way of ClampAxis(). Clamp1() instead
 * measures one signed angle against the root's forward direction and turns the object back into
 * the min to max range. LimitSwing() and LimitTwist() work on their arguments alone: each splits a
 * rotation into a swing of the axis and a twist about it, and bounds one part.
 */
#include "CommonCode/Portable/Cameras/RotationFrustrumClamper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/text/Invariant.h"
#include "engine/types/TypeRegistry.h"

ENGINE_TYPE(RotationFrustrumClamper, "RotationFrustrumClamper");

namespace {
// Dividing by the squared length lets the axis have any length: (10, 20, 30) on (0, 2, 0) gives
// (0, 20, 0). A vanishing axis gives zero instead of a division by zero.
Engine::Vector3 ProjectOnAxis(const Engine::Vector3& v, const Engine::Vector3& axis) {
    if (axis.SqrMagnitude() < std::numeric_limits<float>::min()) return {};
    return axis * (Engine::Vector3::Dot(v, axis) / axis.SqrMagnitude());
}
}  // namespace

// Compares only the Euler parts about the axis. With a rotation of 50 degrees about y, a root at
// 10 and a limit of 30, the angle between them is 40, the slerp fraction 0.75 and the held angle
// 40; the rotation is then turned back by 10.
Engine::Quaternion RotationFrustrumClamper::ClampAxis(const Engine::Quaternion& rotation,
                                                      const Engine::Quaternion& root, const Engine::Vector3& axis,
                                                      const Engine::Vector3& limits) {
    const Engine::Quaternion q1 = Engine::Quaternion::Euler(ProjectOnAxis(rotation.EulerAngles(), axis));
    const Engine::Quaternion q2 = Engine::Quaternion::Euler(ProjectOnAxis(root.EulerAngles(), axis));
    const float limit = ProjectOnAxis(limits, axis).Magnitude();
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap keeps
    // rounding from pushing acos out of its domain.
    const float dot = std::min(std::fabs(Engine::Quaternion::Dot(q2, q1)), 1.0f);
    // Differences under about 0.16 degrees count as none, which also keeps the division below away
    // from zero.
    const float angle = dot > 0.999999f ? 0.0f : 2.0f * std::acos(dot) * Engine::Mathf::Rad2Deg;
    const Engine::Quaternion q3 = angle == 0.0f ? q1 : Engine::Quaternion::Slerp(q2, q1, std::min(1.0f, limit / angle));
    // Cycling the components gives a vector perpendicular to the axis for the three unit axes
    // Clamp() passes; a vector along the axis would not show the turn.
    const Engine::Vector3 ref(axis.y, axis.z, axis.x);
    return rotation * Engine::Quaternion::FromToRotation(q1 * ref, q3 * ref);
}

Engine::Quaternion RotationFrustrumClamper::Clamp(const Engine::Quaternion& rotation) const {
    const Engine::Transform* root = Root.Get();
    if (!root) return rotation;
    const Engine::Quaternion rootRotation = root->Rotation();
    Engine::Quaternion result = rotation;
    // Each step works on the result of the one before, so the order y, x, z is part of the
    // outcome.
    if (ClampY) result = ClampAxis(result, rootRotation, Engine::Vector3::Up(), max);
    if (ClampX) result = ClampAxis(result, rootRotation, Engine::Vector3::Right(), max);
    if (ClampZ) result = ClampAxis(result, rootRotation, Engine::Vector3::Forward(), max);
    return result;
}

void RotationFrustrumClamper::Sync() {
    Engine::Transform& own = GetTransform();
    own.SetRotation(Clamp(own.Rotation()));
}

namespace {
bool IsIdentity(const Engine::Quaternion& q) { return std::fabs(std::fabs(q.w) - 1.0f) < 1e-6f; }
}  // namespace

// Both forward directions are flattened onto the plane across the axis, so only the turn about it
// counts. With a range of -30 to 40 and a measured 55, the object is turned back by -15.
void RotationFrustrumClamper::Clamp1(const Engine::Vector3& axis) {
    const Engine::Transform* root = Root.Get();
    if (!root || axis.SqrMagnitude() < std::numeric_limits<float>::min()) return;
    Engine::Transform& own = GetTransform();
    const Engine::Vector3 n = axis.Normalized();
    const Engine::Vector3 from = Engine::Vector3::ProjectOnPlane(root->Forward(), n);
    const Engine::Vector3 to = Engine::Vector3::ProjectOnPlane(own.Forward(), n);
    const float angleMin = Engine::Vector3::Dot(min, n);
    const float angleMax = Engine::Vector3::Dot(max, n);
    const float axisRotation = Engine::Vector3::SignedAngle(from, to, n);
    Engine::Debug::Log("angleMin : " + Engine::Invariant::FormatFloat(angleMin), this);
    Engine::Debug::Log("angleMax : " + Engine::Invariant::FormatFloat(angleMax), this);
    Engine::Debug::Log("axisRotation : " + Engine::Invariant::FormatFloat(axisRotation), this);
    float back = 0.0f;
    if (axisRotation < angleMin) back = angleMin - axisRotation;
    if (axisRotation > angleMax) back = angleMax - axisRotation;
    // Multiplying from the left turns the object about the axis in world space, the space the
    // angle was measured in.
    if (back != 0.0f) own.SetRotation(Engine::Quaternion::AngleAxis(back, n) * own.Rotation());
}

Engine::Quaternion RotationFrustrumClamper::LimitSwing(const Engine::Quaternion& rotation, const Engine::Vector3& axis,
                                                       float limit) {
    if (axis.SqrMagnitude() < std::numeric_limits<float>::min() || IsIdentity(rotation) || limit >= 180.0f)
        return rotation;
    const Engine::Vector3 swung = rotation * axis;
    const float angle = Engine::Vector3::Angle(axis, swung);
    if (angle <= limit) return rotation;
    const Engine::Quaternion swing = Engine::Quaternion::FromToRotation(axis, swung);
    const Engine::Quaternion limited =
        Engine::Quaternion::Slerp(Engine::Quaternion::Identity(), swing, std::max(limit, 0.0f) / angle);
    // Taking out the full swing leaves the twist, and the shortened swing is put on top. For a
    // swing of 60 degrees and a limit of 45, three quarters of it remain.
    return limited * Engine::Quaternion::Inverse(swing) * rotation;
}

Engine::Quaternion RotationFrustrumClamper::LimitTwist(const Engine::Quaternion& rotation, const Engine::Vector3& axis,
                                                       const Engine::Vector3& orthoAxis, float limit) {
    if (axis.SqrMagnitude() < std::numeric_limits<float>::min() || IsIdentity(rotation) || limit >= 180.0f)
        return rotation;
    limit = std::max(limit, 0.0f);
    const Engine::Vector3 n = axis.Normalized();
    const Engine::Quaternion swing = Engine::Quaternion::FromToRotation(n, rotation * n);
    const Engine::Quaternion twist = Engine::Quaternion::Inverse(swing) * rotation;
    // The twist is read from how far it moves orthoAxis around the axis, so orthoAxis must not be
    // parallel to the axis.
    const float angle = Engine::Vector3::SignedAngle(orthoAxis, twist * orthoAxis, n);
    if (std::fabs(angle) <= limit) return rotation;
    // The swing is kept whole and the twist cut to the limit with its sign: -70 with a limit of 45
    // becomes -45.
    return swing * Engine::Quaternion::AngleAxis(angle < 0.0f ? -limit : limit, n);
}
