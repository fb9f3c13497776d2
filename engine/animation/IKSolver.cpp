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
    const Vector3 a = from.Normalized(), b = to.Normalized();
    const float d = Mathf::Clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
    const Vector3 axis = Vector3::Cross(a, b);
    const float sine = axis.Magnitude();
    // Parallel, or opposite (no single axis): the full turn's own rule.
    if (sine < 1e-6f) return d > 0.0f ? Quaternion::Identity() : Quaternion::FromToRotation(from, to);
    const float half = 0.5f * weight * std::atan2(sine, d);
    const Vector3 n = axis * (std::sin(half) / sine);
    return {n.x, n.y, n.z, std::cos(half)};
}

void IKSolver::TurnBone(Transform& bone, const Quaternion& turn) {
    // world' = turn * parent * local, so local' = parent^-1 * turn * parent * local.
    // (SetLocalRotation normalizes.)
    const Transform* parent = bone.Parent();
    if (!parent) {
        bone.SetLocalRotation(turn * bone.LocalRotation());
        return;
    }
    const Quaternion parentRotation = parent->Rotation();
    bone.SetLocalRotation(Quaternion::Inverse(parentRotation) * turn * parentRotation * bone.LocalRotation());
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
