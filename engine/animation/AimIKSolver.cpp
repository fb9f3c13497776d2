#include "engine/animation/AimIKSolver.h"

namespace Engine {

void AimIKSolver::SetBones(const std::vector<Transform*>& bones) {
    bones_.assign(bones.begin(), bones.end());
    StoreDefaults(bones);
}

void AimIKSolver::Solve() {
    const float weight = IKPositionWeight();
    Transform* aimed = aimTransform_.Get();
    Transform* target = target_.Get();
    if (weight <= 0.0f || !aimed || !target) return;
    // The aimed transform's placement is carried along as each bone turns, not read again.
    Vector3 aimedPosition = aimed->Position();
    Quaternion aimedRotation = aimed->Rotation();
    const Vector3 targetPosition = target->Position();
    const std::size_t count = bones_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Transform* bone = bones_[i].Get();
        if (!bone) continue;
        const Vector3 pointing = aimedRotation * axis_;
        const Vector3 toTarget = targetPosition - aimedPosition;
        if (pointing.SqrMagnitude() < 1e-12f || toTarget.SqrMagnitude() < 1e-12f) return;
        const Quaternion turn = PartialTurn(pointing, toTarget, weight / static_cast<float>(count - i));
        TurnBone(*bone, turn);
        if (aimed->IsChildOf(bone)) {
            const Vector3 pivot = bone->Position();
            aimedPosition = pivot + turn * (aimedPosition - pivot);
            aimedRotation = turn * aimedRotation;
        }
    }
}

}  // namespace Engine
