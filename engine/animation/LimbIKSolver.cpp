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
    const float weight = IKPositionWeight();
    if (!end || !target || (weight <= 0.0f && rotationWeight_ <= 0.0f)) return;
    Transform* middle = middle_.Get();
    Transform* upper = upper_.Get();
    // On a direct chain the world rotations are composed down from the upper bone's, read once, instead
    // of each bone walking its parents again. The end's placement is then carried along as the joints
    // above it swing, not read again.
    const bool chain = middle && upper && end->Parent() == middle && middle->Parent() == upper;
    Quaternion upperRotation, middleRotation, endRotation;
    if (chain) {
        upperRotation = upper->Rotation();
        middleRotation = upperRotation * middle->LocalRotation();
        endRotation = middleRotation * end->LocalRotation();
    } else {
        endRotation = end->Rotation();
    }
    if (weight > 0.0f) {
        Vector3 endPosition = end->Position();
        const Vector3 targetPosition = target->Position();
        const auto swing = [&](Transform* joint, const Quaternion* rotation) {
            if (!joint) return;
            const Vector3 pivot = joint->Position();
            const Vector3 toEnd = endPosition - pivot;
            const Vector3 toTarget = targetPosition - pivot;
            if (toEnd.SqrMagnitude() < 1e-12f || toTarget.SqrMagnitude() < 1e-12f) return;
            const Quaternion turn = PartialTurn(toEnd, toTarget, weight);
            // Off a direct chain the joint's rotation is read at its turn (the other joint may move it).
            TurnBone(*joint, turn, rotation ? *rotation : joint->Rotation());
            if (chain || end->IsChildOf(joint)) {
                endPosition = pivot + turn * toEnd;
                endRotation = turn * endRotation;
            }
        };
        // The middle joint turns first; it does not reach the upper joint on a chain.
        swing(middle, chain ? &middleRotation : nullptr);
        swing(upper, chain ? &upperRotation : nullptr);
    }
    if (rotationWeight_ > 0.0f) {
        const Quaternion wanted = Quaternion::Slerp(endRotation, target->Rotation(), rotationWeight_);
        // The end's new world rotation is `wanted`: local' = local * world^-1 * wanted.
        end->SetLocalRotation(end->LocalRotation() * Quaternion::Inverse(endRotation) * wanted);
    }
}

}  // namespace Engine
