#pragma once
// An aim chain: its bones turn, from the first (nearest the root) to the last, so that the aimed
// transform's axis points at the target. Each bone closes weight / (bones left) of the remaining
// angle, so at weight 1 the last bone finishes the turn; at weight w the aim ends w of the way.
#include <cstddef>
#include <vector>

#include "engine/animation/IKSolver.h"

namespace Engine {

class AimIKSolver : public IKSolver {
public:
    // The chain, root first; the bones' local placement becomes their defaults.
    void SetBones(const std::vector<Transform*>& bones);
    const std::vector<Ref<Transform>>& Bones() const { return bones_; }
    // A bone's share of the turn is scaled by its weight (0..1, 1 when the chain is set); an index
    // outside the chain is ignored.
    void SetBoneWeight(std::size_t index, float weight);
    float BoneWeight(std::size_t index) const { return index < boneWeights_.size() ? boneWeights_[index] : 0.0f; }

    // The transform that is aimed (a hand, a weapon's muzzle) and the axis of it that points, in its
    // local frame (forward by default).
    Transform* AimTransform() const { return aimTransform_.Get(); }
    void SetAimTransform(Transform* transform) { aimTransform_ = transform; }
    Vector3 Axis() const { return axis_; }
    void SetAxis(const Vector3& axis) { axis_ = axis; }

    Transform* Target() const { return target_.Get(); }
    void SetTarget(Transform* target) { target_ = target; }

protected:
    void Solve() override;

private:
    // A bone's world rotation during one solve.
    struct Carried {
        Transform* bone = nullptr;
        Quaternion rotation;
    };
    std::vector<Ref<Transform>> bones_;
    std::vector<float> boneWeights_;
    std::vector<Carried> chain_;  // scratch of Solve (its bones cleared after it)
    Ref<Transform> aimTransform_;
    Ref<Transform> target_;
    Vector3 axis_ = Vector3::Forward();
};

}  // namespace Engine
