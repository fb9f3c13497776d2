#pragma once
// A syncer that limits a world rotation, axis by axis, to stay within `max` degrees of Root's
// rotation: about up (ClampY), then right (ClampX), then forward (ClampZ), each on the result of the
// one before. Without Root a rotation passes unchanged. The limit is symmetric: `min` is kept for the
// editor and not read. Sync() clamps the own world rotation; Clear() does nothing.
//
// One axis A: the Euler angles of the rotation and of Root's, projected onto A, give Q1 and Q2;
// when Q1 lies more than |max along A| from Q2 it is pulled back to that angle (Q3), and the rotation
// is turned by the shortest turn that carries Q1 x ref onto Q3 x ref, ref = (A.y, A.z, A.x).
//
// Kept for tuning, called by nothing live:
// - Clamp1(axis): the signed angle of the own forward direction from Root's about the axis, held to
//   [min, max] along the axis (logged as "angleMin : ", "angleMax : ", "axisRotation : "); the own
//   object is turned back by the violated angle.
// - LimitSwing: the axis turned by the rotation kept within a cone of `limit` degrees about the axis.
//   LimitTwist: the twist about the axis (measured on the orthogonal axis) kept within `limit`
//   degrees (below 0 counts as 0). Both leave the rotation as it is for a zero axis, the identity or a
//   limit of 180 or more.
#include "CommonCode/Portable/Cameras/Syncer/SyncerBehaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class RotationFrustrumClamper : public Patterns::Portable::Cameras::SyncerBehaviour {
public:
    Engine::Ref<Engine::Transform> Root;
    bool ClampX = false;
    bool ClampY = false;
    bool ClampZ = false;
    Engine::Vector3 min;
    Engine::Vector3 max;
    float TwistLimit = 0.0f;

    Engine::Quaternion Clamp(const Engine::Quaternion& rotation) const;

    void Sync() override;
    void Clear() override {}

    void Clamp1(const Engine::Vector3& axis);
    static Engine::Quaternion LimitSwing(const Engine::Quaternion& rotation, const Engine::Vector3& axis, float limit);
    static Engine::Quaternion LimitTwist(const Engine::Quaternion& rotation, const Engine::Vector3& axis,
                                         const Engine::Vector3& orthoAxis, float limit);
    void DrawLimits() const {}

private:
    static Engine::Quaternion ClampAxis(const Engine::Quaternion& rotation, const Engine::Quaternion& root,
                                        const Engine::Vector3& axis, const Engine::Vector3& limits);
};
