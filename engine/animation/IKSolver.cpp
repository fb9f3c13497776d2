#include "engine/animation/IKSolver.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

float IKSolver::Clamp01Weight(float weight) { return std::isnan(weight) ? 0.0f : Mathf::Clamp01(weight); }

void IKSolver::Update() {
    ++updates_;
    Record();
    Solve();
}

void IKSolver::FixTransforms() {
    for (const BonePose& pose : defaults_) {
        Transform* bone = pose.bone.Get();
        if (!bone) continue;
        bone->SetLocalPosition(pose.localPosition);
        bone->SetLocalRotation(pose.localRotation);
    }
}

Quaternion IKSolver::PartialTurn(const Vector3& from, const Vector3& to, float weight) {
    // Cross and dot both scale by |from| |to|, so the angle and axis need no normalised inputs.
    const Vector3 axis = Vector3::Cross(from, to);
    const float d = Vector3::Dot(from, to);
    const float sine2 = axis.SqrMagnitude();
    const float lengths2 = from.SqrMagnitude() * to.SqrMagnitude();
    // Parallel, or opposite (no single axis): the full turn's own rule.
    if (sine2 < 1e-12f * lengths2) return d > 0.0f ? Quaternion::Identity() : Quaternion::FromToRotation(from, to);
    // The whole turn is the half-angle quaternion (axis, |from||to| + dot), no angle needed.
    if (weight >= 1.0f) return Quaternion{axis.x, axis.y, axis.z, std::sqrt(lengths2) + d}.Normalized();
    const float sine = std::sqrt(sine2);
    const float half = 0.5f * weight * std::atan2(sine, d);
    const Vector3 n = axis * (std::sin(half) / sine);
    return {n.x, n.y, n.z, std::cos(half)};
}

void IKSolver::TurnBone(Transform& bone, const Quaternion& turn, const Quaternion& rotation) {
    // world' = turn * world and parent = world * local^-1, so local' = local * world^-1 * turn * world.
    // (SetLocalRotation normalizes.)
    bone.SetLocalRotation(bone.LocalRotation() * Quaternion::Inverse(rotation) * turn * rotation);
}

void IKSolver::StoreDefaults(const std::vector<Transform*>& bones) {
    defaults_.clear();
    defaults_.reserve(bones.size());
    for (Transform* bone : bones) {
        BonePose pose;
        pose.bone = bone;
        if (bone) {
            pose.localPosition = bone->LocalPosition();
            pose.localRotation = bone->LocalRotation();
        }
        defaults_.push_back(pose);
    }
}

}  // namespace Engine
