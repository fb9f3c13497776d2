#include "engine/animation/LimbIKSolver.h"

namespace Engine {

void LimbIKSolver::SetBones(Transform* upper, Transform* middle, Transform* end) {
    upper_ = upper;
    middle_ = middle;
    end_ = end;
    StoreDefaults({upper, middle, end});
}

void LimbIKSolver::Record() {
    IKSolver::Record();
    lastRotationWeight_ = rotationWeight_;
}

void LimbIKSolver::Solve() {
    Transform* end = end_.Get();
    Transform* target = target_.Get();
    if (!end || !target) return;
    // The end's placement is carried along as the joints above it swing, not read again.
    Quaternion endRotation = end->Rotation();
    const float weight = IKPositionWeight();
    if (weight > 0.0f) {
        Vector3 endPosition = end->Position();
        const Vector3 targetPosition = target->Position();
        for (Transform* joint : {middle_.Get(), upper_.Get()}) {
            if (!joint) continue;
            const Vector3 pivot = joint->Position();
            const Vector3 toEnd = endPosition - pivot;
            const Vector3 toTarget = targetPosition - pivot;
            if (toEnd.SqrMagnitude() < 1e-12f || toTarget.SqrMagnitude() < 1e-12f) continue;
            const Quaternion swing = PartialTurn(toEnd, toTarget, weight);
            TurnBone(*joint, swing);
            if (end->IsChildOf(joint)) {
                endPosition = pivot + swing * toEnd;
                endRotation = swing * endRotation;
            }
        }
    }
    if (rotationWeight_ > 0.0f) {
        const Quaternion wanted = Quaternion::Slerp(endRotation, target->Rotation(), rotationWeight_);
        TurnBone(*end, wanted * Quaternion::Inverse(endRotation));
    }
}

}  // namespace Engine
