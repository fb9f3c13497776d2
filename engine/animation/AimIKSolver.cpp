#include "engine/animation/AimIKSolver.h"

#include "engine/math/Mathf.h"

namespace Engine {

void AimIKSolver::SetBones(const std::vector<Transform*>& bones) {
    bones_.assign(bones.begin(), bones.end());
    boneWeights_.assign(bones.size(), 1.0f);
    StoreDefaults(bones);
}

void AimIKSolver::SetBoneWeight(std::size_t index, float weight) {
    if (index < boneWeights_.size()) boneWeights_[index] = Mathf::Clamp01(weight);
}

void AimIKSolver::Solve() {
    const float weight = IKPositionWeight();
    Transform* aimed = aimTransform_.Get();
    Transform* target = target_.Get();
    if (weight <= 0.0f || !aimed || !target) return;
    // Every bone's world rotation is read once, before the first turn, and carried along as the bones
    // above it turn: a read after a write would walk the parents again. A bone whose parent is the
    // bone before it composes its rotation from that one's instead of walking the parents. Positions
    // are read at each turn: under an unevenly scaled parent a turn does not move them rigidly.
    const std::size_t count = bones_.size();
    chain_.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        Transform* bone = bones_[i].Get();
        chain_[i].bone = bone;
        if (!bone) continue;
        const Carried* above = i > 0 ? &chain_[i - 1] : nullptr;
        chain_[i].rotation = above && above->bone && bone->Parent() == above->bone
                                 ? above->rotation * bone->LocalRotation()
                                 : bone->Rotation();
    }
    // The aimed transform's placement is carried along as each bone turns, not read again.
    Vector3 aimedPosition = aimed->Position();
    Quaternion aimedRotation = count > 0 && chain_.back().bone == aimed ? chain_.back().rotation : aimed->Rotation();
    const Vector3 targetPosition = target->Position();
    for (std::size_t i = 0; i < count; ++i) {
        const Carried& bone = chain_[i];
        if (!bone.bone) continue;
        const Vector3 pointing = aimedRotation * axis_;
        const Vector3 toTarget = targetPosition - aimedPosition;
        if (pointing.SqrMagnitude() < 1e-12f || toTarget.SqrMagnitude() < 1e-12f) break;
        const Quaternion turn = PartialTurn(pointing, toTarget, weight * BoneWeight(i) / static_cast<float>(count - i));
        TurnBone(*bone.bone, turn, bone.rotation);
        for (std::size_t j = i + 1; j < count; ++j) {
            Carried& below = chain_[j];
            if (below.bone && below.bone->IsChildOf(bone.bone)) below.rotation = turn * below.rotation;
        }
        if (aimed->IsChildOf(bone.bone)) {
            const Vector3 pivot = bone.bone->Position();
            aimedPosition = pivot + turn * (aimedPosition - pivot);
            aimedRotation = turn * aimedRotation;
        }
    }
    for (Carried& carried : chain_) carried.bone = nullptr;  // no bone pointers kept past the solve
}

}  // namespace Engine
