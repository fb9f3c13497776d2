// The IK stand-ins: weights kept in 0..1, an aim chain turning toward its target, a limb reaching
// for its target, default poses restored, and components that run themselves only while enabled.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/animation/AimIK.h"
#include "engine/animation/LimbIK.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class IKTest : public Testing::EngineFixture {
protected:
    // A chain of `count` bones, each 1 unit forward of its parent; the last one is returned.
    std::vector<Transform*> Chain(int count, const std::string& name) {
        std::vector<Transform*> bones;
        Transform* parent = nullptr;
        for (int i = 0; i < count; ++i) {
            SceneObject* o = SceneObject::Create(name + std::to_string(i));
            // The first bone stays without a parent. As no bone is turned here, bone i stands at
            // (0, 0, i) in the world.
            if (parent) o->GetTransform().SetParent(parent, false);
            o->GetTransform().SetLocalPosition(i == 0 ? Vector3::Zero() : Vector3(0, 0, 1));
            bones.push_back(&o->GetTransform());
            parent = bones.back();
        }
        return bones;
    }
    Transform* Point(const Vector3& at) {
        Transform* t = &SceneObject::Create("Target")->GetTransform();
        t->SetPosition(at);
        return t;
    }
    // The angle in degrees between the forward direction and the line to the target; 0 means aimed
    // straight at it.
    static float AimError(const Transform& aimed, const Transform& target) {
        return Vector3::Angle(aimed.Forward(), target.Position() - aimed.Position());
    }
};

// NaN is in the list because it fails every comparison and so can slip through a simple clamp; it
// must come out as 0.
TEST_F(IKTest, WeightsAreKeptInZeroToOne) {
    LimbIKSolver solver;
    for (auto [given, kept] : std::vector<std::pair<float, float>>{
             {1.5f, 1.0f}, {-0.3f, 0.0f}, {0.35f, 0.35f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        solver.SetIKPositionWeight(given);
        solver.SetIKRotationWeight(given);
        EXPECT_EQ(solver.IKPositionWeight(), kept) << given;
        EXPECT_EQ(solver.IKRotationWeight(), kept) << given;
    }
}

TEST_F(IKTest, AnAimChainTurnsTowardItsTargetByItsWeight) {
    auto bones = Chain(3, "Spine");
    Transform* hand = bones.back();
    // The hand stands at (0, 0, 2) facing along z and the target lies straight to its side, so the
    // error starts at 90 degrees.
    Transform* target = Point(Vector3(5, 0, 2));
    AimIKSolver solver;
    solver.SetBones(bones);
    solver.SetAimTransform(hand);
    solver.SetTarget(target);
    const float before = AimError(*hand, *target);
    ASSERT_GT(before, 30.0f);

    solver.SetIKPositionWeight(0.0f);
    solver.Update();
    EXPECT_NEAR(AimError(*hand, *target), before, 1e-3f);

    solver.SetIKPositionWeight(0.5f);
    solver.Update();
    const float half = AimError(*hand, *target);
    EXPECT_GT(half, 1.0f);
    EXPECT_LT(half, before);

    solver.SetIKPositionWeight(1.0f);
    solver.Update();
    EXPECT_LT(AimError(*hand, *target), 0.5f);
    // The solve at weight 0 counts too, although it left the pose as it was.
    EXPECT_EQ(solver.UpdateCount(), 3);
    EXPECT_EQ(solver.LastPositionWeight(), 1.0f);

    // The defaults come back, and a destroyed target leaves the pose alone.
    solver.FixTransforms();
    EXPECT_NEAR(AimError(*hand, *target), before, 1e-3f);
    // Destroyed at once, so the target is already gone when the next solve runs with it still set.
    runtime->DestroyImmediate(target->Owner());
    solver.Update();
    // `Chain` sets no rotations, so the restored hand has the identity; a turn left on any bone
    // above it would show here as well.
    EXPECT_EQ(hand->Rotation(), Quaternion::Identity());
}

TEST_F(IKTest, ALimbReachesForItsTargetAndTakesItsRotation) {
    auto bones = Chain(3, "Arm");
    // The limb runs from (0, 0, 0) over (0, 0, 1) to (0, 0, 2), so its end starts about 1.41 from
    // the target. A quarter turn of the middle joint is enough to bring it there.
    Transform* target = Point(Vector3(1, 0, 1));
    target->SetRotation(Quaternion::Euler(0, 90, 0));
    LimbIKSolver solver;
    solver.SetBones(bones[0], bones[1], bones[2]);
    solver.SetTarget(target);
    const float before = Vector3::Distance(bones[2]->Position(), target->Position());

    solver.SetIKPositionWeight(1.0f);
    solver.SetIKRotationWeight(1.0f);
    solver.Update();
    EXPECT_LT(Vector3::Distance(bones[2]->Position(), target->Position()), before * 0.5f);
    EXPECT_EQ(bones[2]->Rotation(), target->Rotation());
    // The joints may only turn, so a bone's length must survive the solve.
    EXPECT_NEAR(Vector3::Distance(bones[0]->Position(), bones[1]->Position()), 1.0f, 1e-4f);  // lengths kept
    EXPECT_EQ(solver.LastRotationWeight(), 1.0f);

    solver.FixTransforms();
    EXPECT_NEAR(Vector3::Distance(bones[2]->Position(), target->Position()), before, 1e-4f);
}

TEST_F(IKTest, AComponentRunsItselfOnlyWhileEnabled) {
    auto bones = Chain(3, "Arm");
    auto* ik = SceneObject::Create("Hand")->AddComponent<LimbIK>();
    ik->GetSolver().SetBones(bones[0], bones[1], bones[2]);
    // No target was ever set, yet the runs are counted.
    Frames(3);
    EXPECT_EQ(ik->SelfUpdateCount(), 3);

    ik->SetEnabled(false);
    Frames(2);
    // Calls made by hand still work on a disabled component. The external call has its own count,
    // and the direct one shows only in the solver: 3 own runs + 1 external + 1 direct = 5.
    ik->UpdateSolverExternal();
    ik->Solver().Update();
    EXPECT_EQ(ik->SelfUpdateCount(), 3);
    EXPECT_EQ(ik->ExternalUpdateCount(), 1);
    EXPECT_EQ(ik->Solver().UpdateCount(), 5);
}

}  // namespace
