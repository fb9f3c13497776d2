#pragma once
// Base of the inverse-kinematics solvers that finish a body's pose after animation (aim chains and
// limbs; see AimIKSolver.h and LimbIKSolver.h). These are simple stand-ins for a full-body kit: one
// pass per update, no joint limits.
//
// - Weights are kept in 0..1 (the setters clamp; NaN counts as 0). A solve at weight 0 leaves the
//   bones as they are.
// - Update() solves once now, whoever calls it. Each update is counted and records the weights it
//   ran with (LastPositionWeight, and the limb's LastRotationWeight), for tests and benchmarks.
// - The bones' local positions and rotations are taken as their defaults when the bones are given;
//   FixTransforms() writes those defaults back (bones destroyed since are skipped).
// - Bones, the aimed transform and targets are weak handles: a destroyed one reads empty and the
//   solve skips what it needs.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class IKSolver {
public:
    virtual ~IKSolver() = default;

    float IKPositionWeight() const { return positionWeight_; }
    void SetIKPositionWeight(float weight) { positionWeight_ = Clamp01Weight(weight); }

    // One solve now.
    void Update();
    // Writes the bones' default local positions and rotations back.
    void FixTransforms();

    int UpdateCount() const { return updates_; }
    float LastPositionWeight() const { return lastPositionWeight_; }

protected:
    // 0..1; NaN gives 0.
    static float Clamp01Weight(float weight);
    virtual void Solve() = 0;
    // Records what this update ran with (the base records the position weight).
    virtual void Record() { lastPositionWeight_ = positionWeight_; }
    // Remembers the bones' current local placement as their defaults (null entries are kept empty).
    void StoreDefaults(const std::vector<Transform*>& bones);
    // The share `weight` (0..1) of the turn that takes direction `from` onto `to` (neither needs to be
    // of unit length).
    static Quaternion PartialTurn(const Vector3& from, const Vector3& to, float weight);
    // Turns a bone by a world-space rotation (its children follow). `rotation` is the bone's world
    // rotation before the turn, as the solver carries it, so nothing is read from the parents.
    static void TurnBone(Transform& bone, const Quaternion& turn, const Quaternion& rotation);

private:
    struct BonePose {
        Ref<Transform> bone;
        Vector3 localPosition;
        Quaternion localRotation;
    };
    std::vector<BonePose> defaults_;
    float positionWeight_ = 1.0f;
    float lastPositionWeight_ = 0.0f;
    int updates_ = 0;
};

}  // namespace Engine
