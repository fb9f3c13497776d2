#pragma once
// A limb of three bones (upper, middle, end: shoulder, elbow, hand): the middle and then the upper
// bone swing so that the end moves toward the target, each by the position weight of the angle that
// is left (one pass, bone lengths kept); then the end bone's rotation blends toward the target's by
// the rotation weight.
#include "engine/animation/IKSolver.h"

namespace Engine {

class LimbIKSolver : public IKSolver {
public:
    // The three bones; their local placement becomes their defaults.
    void SetBones(Transform* upper, Transform* middle, Transform* end);
    Transform* Upper() const { return upper_.Get(); }
    Transform* Middle() const { return middle_.Get(); }
    Transform* End() const { return end_.Get(); }

    Transform* Target() const { return target_.Get(); }
    void SetTarget(Transform* target) { target_ = target; }

    float IKRotationWeight() const { return rotationWeight_; }
    void SetIKRotationWeight(float weight) { rotationWeight_ = Clamp01Weight(weight); }
    float LastRotationWeight() const { return lastRotationWeight_; }

protected:
    void Solve() override;
    void Record() override;

private:
    Ref<Transform> upper_;
    Ref<Transform> middle_;
    Ref<Transform> end_;
    Ref<Transform> target_;
    float rotationWeight_ = 1.0f;
    float lastRotationWeight_ = 0.0f;
};

}  // namespace Engine
