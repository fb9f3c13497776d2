// The camera kit the character rig is built from: the follower, the look-at syncer with its target
// request, the rotation clamper, and the fallback targets of a syncer without one.
#include <gtest/gtest.h>

#include <vector>

#include "CommonCode/Portable/Cameras/FollowTarget.h"
#include "CommonCode/Portable/Cameras/LookAt.h"
#include "CommonCode/Portable/Cameras/RotationFrustrumClamper.h"
#include "CommonCode/Portable/Cameras/Syncer/BoundsSyncer.h"
#include "CommonCode/Portable/Cameras/Syncer/OneSidedFollow.h"
#include "CommonCode/Portable/Cameras/Syncer/PositionSyncer.h"
#include "CommonCode/Portable/Cameras/Syncer/RotationSyncer.h"
#include "CommonCode/Portable/Cameras/Syncer/SimpleRotationSyncer.h"
#include "CommonCode/Portable/Cameras/Syncer/SphereSyncer.h"
#include "CommonCode/Portable/Cameras/Syncer/SyncTargetReference.h"
#include "CommonCode/Portable/Cameras/Syncer/VelocitySyncer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/Routine.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Patterns::Portable::Cameras::FollowTarget;
using Patterns::Portable::Cameras::LookAt;
using Patterns::Portable::Cameras::SyncTargetReference;
using Patterns::Portable::Cameras::UpdateMode;
namespace Cams = Patterns::Portable::Cameras;
using Testing::ExpectNear;

class CameraKitTest : public Testing::EngineFixture {
protected:
    Engine::Transform& At(const char* name, const Vector3& position, const Vector3& euler = Vector3()) {
        Engine::Transform& t = Engine::SceneObject::Create(name)->GetTransform();
        t.SetPositionAndRotation(position, Quaternion::Euler(euler));
        return t;
    }
    // Adds a syncer to an object that already stands in its place. Several syncers can share one
    // object this way, since each moves it only when the test calls it.
    template <class S>
    S* Syncer(Engine::Transform& own) {
        auto* s = own.Owner()->AddComponent<S>();
        // Takes the syncer off its own frame hook, so every step in a test comes from an explicit
        // Sync or Clear and the expected positions can be worked out by hand.
        s->UpdateMode = UpdateMode::ExternalUpdate;
        return s;
    }
};

TEST_F(CameraKitTest, FollowTargetCoversItsFractionPerAxisAndTurnsTheShortWay) {
    Engine::Transform& target = At("Target", Vector3(10, 10, 10), Vector3(0, 10, 0));
    Engine::Transform& own = At("Own", Vector3(), Vector3(0, 350, 0));
    auto* follow = Syncer<FollowTarget>(own);
    follow->SetTargetTransform(&target);
    // The two arguments are fractions per axis for position and rotation. A fraction of 0 leaves
    // that axis alone, 0.5 covers half of the remaining way, and 1 reaches the target.
    follow->Sync(Vector3(0.5f, 0, 1), Vector3(0, 0.5f, 0));
    ExpectNear(own.Position(), Vector3(5, 0, 10), "x halfway, y kept, z reached");
    // Measured as an angle between rotations, because a yaw near zero may read back as either 0 or
    // 360.
    EXPECT_NEAR(Quaternion::Angle(own.Rotation(), Quaternion::Identity()), 0.0f, 0.01f)
        << "350 toward 10 goes +20 through 360, halfway is 0";

    follow->Offset = Vector3(0, 1, 0);
    follow->RotationOffset = Vector3(0, 5, 0);
    // Clear takes the whole way in one call: y = 10 + 1 = 11, and yaw = 10 + 5 = 15.
    follow->Clear();
    ExpectNear(own.Position(), Vector3(10, 11, 10), "Clear reaches target + Offset");
    EXPECT_NEAR(own.EulerAngles().y, 15.0f, 0.01f);
}

TEST_F(CameraKitTest, ZeroSpeedsSwitchFollowingOffEvenUnderClear) {
    Engine::Transform& target = At("Target", Vector3(3, 0, 0), Vector3(0, 90, 0));
    Engine::Transform& own = At("Own", Vector3());
    auto* follow = Syncer<FollowTarget>(own);
    follow->SetTargetTransform(&target);
    follow->PositionSyncSpeed = Vector3();
    follow->RotationSyncSpeed = Vector3();
    // Clear normally covers the whole way whatever the fraction is, but a speed of zero marks the
    // axis as not followed, and Clear respects that.
    follow->Clear();
    ExpectNear(own.Position(), Vector3(), "no position following");
    EXPECT_NEAR(Quaternion::Angle(own.Rotation(), Quaternion::Identity()), 0.0f, 0.01f) << "no rotation following";
}

TEST_F(CameraKitTest, WithoutATargetTheSyncTargetReferenceWinsAndTheFirstCallOnlyFindsIt) {
    Engine::Transform& cameraAt = At("MainCamera", Vector3(1, 0, 0));
    cameraAt.Owner()->SetTag(Engine::Camera::MainCameraTag);
    cameraAt.Owner()->AddComponent<Engine::Camera>();
    Engine::Transform& referenceAt = At("Reference", Vector3(0, 0, 7));
    referenceAt.Owner()->AddComponent<SyncTargetReference>();
    Engine::Transform& own = At("Own", Vector3());
    auto* follow = Syncer<FollowTarget>(own);
    // Both fallbacks are on, so the result shows their order: the reference is preferred to the
    // main camera.
    follow->FollowCamera = follow->SyncToInstance = true;

    // A syncer without a target spends this call on finding one and returns without moving. Code
    // that needs the object in place must call again.
    follow->Clear();
    EXPECT_EQ(follow->TargetTransform(), &referenceAt);
    ExpectNear(own.Position(), Vector3(), "the call that finds the target does not move");
    follow->Clear();
    ExpectNear(own.Position(), Vector3(0, 0, 7), "the next call moves");

    auto* cameraOnly = Syncer<FollowTarget>(At("Other", Vector3()));
    cameraOnly->FollowCamera = true;
    // The reference object still exists here, but with SyncToInstance off it is not considered and
    // the camera is taken.
    cameraOnly->Sync();
    EXPECT_EQ(cameraOnly->TargetTransform(), &cameraAt);
}

TEST_F(CameraKitTest, LookAtWithoutTargetAsksForOneAndTurnsOnlyOnceItHasIt) {
    Engine::Transform& target = At("Target", Vector3(10, 10, 0));
    Engine::Transform& own = At("Own", Vector3());
    auto* look = Syncer<LookAt>(own);
    std::vector<LookAt*> requests;
    // The event is static and the handler captures locals by reference, so it must be removed
    // before they go out of scope. The handler answers the request by setting a target on the
    // asking component.
    auto token = LookAt::OnTargetRequest().Add([&](LookAt* asking) {
        requests.push_back(asking);
        asking->SetTargetTransform(&target);
    });
    look->Sync();
    // Removed ahead of the ASSERT below, which leaves the test on failure and would otherwise
    // leave the handler registered.
    LookAt::OnTargetRequest().Remove(token);
    ASSERT_EQ(requests, std::vector<LookAt*>{look});
    EXPECT_NEAR(Quaternion::Angle(own.Rotation(), Quaternion::Identity()), 0.0f, 0.01f) << "no turn in that call";

    // Plane scales the direction to the target per axis: (10, 10, 0) becomes (10, 0, 0). Without
    // the zero in y, the object would pitch up by 45 degrees.
    look->Plane = Vector3(1, 0, 1);
    look->Sync();
    ExpectNear(own.Forward(), Vector3(1, 0, 0), "Plane (1, 0, 1) keeps it upright");
    ExpectNear(own.Up(), Vector3(0, 1, 0), "upright");
}

TEST_F(CameraKitTest, ClamperKeepsTheYawWithinMaxOfTheRootAndIgnoresMin) {
    Engine::Transform& root = At("Root", Vector3(), Vector3(0, 10, 0));
    auto* clamper = Syncer<RotationFrustrumClamper>(At("Clamper", Vector3()));
    // With no Root there is nothing to measure the yaw against, so the input is returned as it is.
    EXPECT_TRUE(clamper->Clamp(Quaternion::Euler(0, 80, 0)) == Quaternion::Euler(0, 80, 0)) << "no Root: unchanged";

    clamper->Root = &root;
    clamper->ClampY = true;
    clamper->max = Vector3(0, 30, 0);
    // If min were used, the yaw of 10, which is 0 relative to the root, would lie outside the
    // range and be changed. The last case shows that it is not.
    clamper->min = Vector3(0, 5, 0);
    struct Case {
        float yaw, expected;
    } cases[] = {{60, 40}, {30, 30}, {-40, -20}, {10, 10}};
    for (const Case& c : cases) {
        const Quaternion clamped = clamper->Clamp(Quaternion::Euler(0, c.yaw, 0));
        EXPECT_NEAR(Quaternion::Angle(clamped, Quaternion::Euler(0, c.expected, 0)), 0.0f, 0.05f) << "yaw " << c.yaw;
    }
    // Each axis has its own switch; with it off, max has no effect even though Root is set.
    clamper->ClampY = false;
    EXPECT_TRUE(clamper->Clamp(Quaternion::Euler(0, 60, 0)) == Quaternion::Euler(0, 60, 0)) << "axis not clamped";
}

TEST_F(CameraKitTest, SetActiveHidesWithoutATargetAndSnapsOnlyOntoAFirstOne) {
    Engine::Transform& first = At("First", Vector3(4, 0, 0));
    Engine::Transform& second = At("Second", Vector3(0, 0, 8));
    Engine::Transform& own = At("Own", Vector3());
    auto* follow = Syncer<FollowTarget>(own);
    // Passing null deactivates the syncer's whole object, not just the component.
    follow->SetActive(nullptr);
    EXPECT_FALSE(own.Owner()->ActiveSelf());
    // The object is activated again and, having had no target before, is put on the new one at
    // once.
    follow->SetActive(&first);
    EXPECT_TRUE(own.Owner()->ActiveSelf());
    ExpectNear(own.Position(), Vector3(4, 0, 0), "a first target snaps");
    // Replacing an existing target only stores the new one, so the object does not jump; the
    // following Sync calls close the gap.
    follow->SetActive(&second);
    ExpectNear(own.Position(), Vector3(4, 0, 0), "another target is followed step by step");
    // Without arguments Sync uses the component's own speeds, here the default of one half per
    // axis: from (4, 0, 0) toward (0, 0, 8) gives (2, 0, 4).
    follow->Sync();
    ExpectNear(own.Position(), Vector3(2, 0, 4), "half the way");
}

TEST_F(CameraKitTest, FollowTargetOffsetsAndSyncSpacesTurnWithTheirTransform) {
    Engine::Transform& target = At("Target", Vector3(0, 0, 10), Vector3(0, 90, 0));
    Engine::Transform& own = At("Own", Vector3());
    auto* follow = Syncer<FollowTarget>(own);
    follow->SetTargetTransform(&target);
    // Keeps the follower unrotated, so that just the position is at work here.
    follow->RotationSyncSpeed = Vector3();
    follow->Offset = Vector3(0, 0, 1);
    // The offset is read in the target's axes. A yaw of 90 turns +z into +x, so (0, 0, 1) becomes
    // (1, 0, 0) and is added to (0, 0, 10).
    follow->OffsetType = Cams::OffsetType::TargetLocal;
    follow->Clear();
    ExpectNear(own.Position(), Vector3(1, 0, 10), "the offset turned by the target");
    follow->OffsetType = Cams::OffsetType::TargetLocalPositionSyncType;
    follow->Clear();
    ExpectNear(own.Position(), Vector3(0, 0, 10), "no offset");

    // In the target's space the fractions apply along its axes: its x is the world's -z.
    own.SetPosition(Vector3(0, 0, 0));
    follow->syncType = Cams::SyncType::TargetLocal;
    // The way left is 10 along the world's +z, which is -10 along the target's x. Half of it is 5,
    // giving (0, 0, 5).
    follow->Sync(Vector3(0.5f, 0, 0));
    ExpectNear(own.Position(), Vector3(0, 0, 5), "half along the target's x");
    // The remaining 5 units lie entirely along the target's x, so even a full step along its z has
    // nothing to cover.
    follow->Sync(Vector3(0, 0, 1));
    ExpectNear(own.Position(), Vector3(0, 0, 5), "nothing left along its z");
}

TEST_F(CameraKitTest, TheSpeedRoutineLerpsThePositionFractionOverItsTime) {
    auto* follow = Syncer<FollowTarget>(At("Own", Vector3()));
    // The arguments are the time in seconds, the start value and the end value. The routine writes
    // PositionSyncSpeed, the fraction that a Sync without arguments uses.
    Engine::StartRoutine(follow, follow->Enumerator_LerpPositionSpeed(1.0f, Vector3(), Vector3(1, 1, 1)));
    // 31 frames are about 0.517 s. The tolerance of 0.02 is wider than one frame's share of 0.017,
    // so it does not matter whether the starting frame counts.
    Frames(31, 1.0f / 60.0f);
    EXPECT_NEAR(follow->PositionSyncSpeed.x, 0.5f, 0.02f);
    // This goes to 91 frames, well past the one second, so the value must also stay put after the
    // end.
    Frames(60, 1.0f / 60.0f);
    ExpectNear(follow->PositionSyncSpeed, Vector3(1, 1, 1), "ends at the end value");
}

TEST_F(CameraKitTest, OneSidedFollowRisesWithItsTargetButNeverSinks) {
    Engine::Transform& target = At("Target", Vector3(1, 5, 0));
    Engine::Transform& own = At("Own", Vector3());
    auto* follow = Syncer<Cams::OneSidedFollow>(own);
    follow->SetTargetTransform(&target);
    // True while the target lies ahead along Direction, which is the condition for Sync to move at
    // all.
    EXPECT_TRUE(follow->CheckDirection());
    follow->Sync();
    // The full height is covered in one call, but the target's x of 1 is not taken over.
    ExpectNear(own.Position(), Vector3(0, 5, 0), "lifted along Direction only");
    target.SetPosition(Vector3(0, 2, 0));
    EXPECT_FALSE(follow->CheckDirection());
    follow->Sync();
    ExpectNear(own.Position(), Vector3(0, 5, 0), "a falling target leaves it");
    // Clear skips the direction test and moves downward too, which is the way to bring the object
    // back after it has risen.
    follow->Clear();
    ExpectNear(own.Position(), Vector3(0, 2, 0), "Clear puts it on the target");
}

TEST_F(CameraKitTest, TheLeashPullsBackToItsRadiusAndLeavesWhatIsInside) {
    struct Case {
        Vector3 at;
        float radius;
        Vector3 scale;
        Vector3 expected;
    };
    // The third case tests the distance with the scale, 1.5 * 2 = 3, which exceeds 2, but places
    // the object at the unscaled radius, so it is pushed outward from 1.5 to 2. Radius 0 puts the
    // object onto the target.
    const Case cases[] = {
        {Vector3(3, 0, 0), 2.0f, Vector3(1, 1, 1), Vector3(2, 0, 0)},
        {Vector3(1.5f, 0, 0), 2.0f, Vector3(1, 1, 1), Vector3(1.5f, 0, 0)},
        {Vector3(1.5f, 0, 0), 2.0f, Vector3(2, 1, 1), Vector3(2, 0, 0)},  // scaled test, unscaled placement
        {Vector3(0, 7, 0), 0.0f, Vector3(1, 1, 1), Vector3()},
    };
    Engine::Transform& target = At("Target", Vector3());
    for (const Case& c : cases) {
        // A new object for each case, since Sync moves the one it is on.
        Engine::Transform& own = At("Own", c.at);
        auto* leash = Syncer<Cams::SphereSyncer>(own);
        leash->SetTargetTransform(&target);
        leash->Radius = c.radius;
        leash->SyncScale = c.scale;
        leash->Sync();
        ExpectNear(own.Position(), c.expected, "leash");
    }
    // Around a body, one second ahead.
    Engine::Transform& bodyAt = At("Body", Vector3());
    auto* body = bodyAt.Owner()->AddComponent<Engine::Rigidbody>();
    // No frame is run here, so the velocity set below is the one that Sync reads.
    body->SetUseGravity(false);
    body->SetVelocity(Vector3(0, 0, 10));
    Engine::Transform& own = At("Own", Vector3());
    auto* velocity = Syncer<Cams::VelocitySyncer>(own);
    velocity->rigidbody = body;
    velocity->Radius = 1.0f;
    // The leash point is the body's position plus its velocity over one second, (0, 0, 10). The
    // object is 10 away from it and is pulled to a distance of 1, so to z = 9.
    velocity->Sync();
    ExpectNear(own.Position(), Vector3(0, 0, 9), "a radius short of the point ahead");
    // Setting the body is enough; the target transform is taken from it.
    EXPECT_EQ(velocity->TargetTransform(), &bodyAt);
}

// What a member has no rule for logs one error per component and moves nothing, also in its frame hook.
TEST_F(CameraKitTest, UnsupportedOperationsLogOncePerComponentAndMoveNothing) {
    Engine::Transform& target = At("Target", Vector3(5, 5, 5));
    Engine::Transform& a = At("Sphere", Vector3(9, 0, 0));
    auto* sphere = Syncer<Cams::SphereSyncer>(a);
    sphere->SetTargetTransform(&target);
    sphere->SyncOnStart = false;  // its Sync would pull it onto the target (radius 0)
    Engine::Transform& b = At("Position", Vector3(1, 0, 0));
    auto* position = Syncer<Cams::PositionSyncer>(b);
    position->_targetTransform = &target;
    // FollowTarget accepts this offset type and applies no offset, but PositionSyncer has no rule
    // for it and reports it.
    position->OffsetType = Cams::OffsetType::TargetLocalPositionSyncType;
    // Puts this syncer back on its frame hook, so its error comes from the frames below rather
    // than from a direct call.
    position->UpdateMode = UpdateMode::EveryFrame;
    Engine::Transform& c = At("Bounds", Vector3(2, 0, 0));
    // Added directly instead of through Syncer, so it keeps its default update mode.
    auto* bounds = c.Owner()->AddComponent<Cams::BoundsSyncer>();
    auto* velocity = Syncer<Cams::VelocitySyncer>(At("Velocity", Vector3()));

    sphere->Clear();
    // The second call on the same component must stay silent.
    sphere->Clear();
    velocity->Clear();
    bounds->Clear();
    Frames(3);
    ExpectNear(a.Position(), Vector3(9, 0, 0), "sphere");
    ExpectNear(b.Position(), Vector3(1, 0, 0), "position");
    ExpectNear(c.Position(), Vector3(2, 0, 0), "bounds");
    // One error each from the sphere, the velocity syncer, the bounds syncer and the position
    // syncer. The repeated Clear and the three frames add none.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 4);
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 0);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "SphereSyncer.Clear is not supported on \"Sphere\""));
}

TEST_F(CameraKitTest, PositionAndRotationSyncersStepAndSnap) {
    Engine::Transform& target = At("Target", Vector3(4, 0, 0), Vector3(0, 90, 0));
    Engine::Transform& own = At("Own", Vector3(), Vector3(0, 350, 0));
    // All three syncers in this test sit on the same object, and each changes only its own part of
    // the transform.
    auto* position = Syncer<Cams::PositionSyncer>(own);
    position->_targetTransform = &target;
    position->Offset = Vector3(0, 0, 2);
    position->OffsetType = Cams::OffsetType::TargetLocal;
    position->Sync();
    ExpectNear(own.Position(), Vector3(3, 0, 0), "half way to target + turned offset (6, 0, 0)");
    position->Clear();
    ExpectNear(own.Position(), Vector3(6, 0, 0), "on the goal");

    auto* rotation = Syncer<Cams::RotationSyncer>(own);
    rotation->_targetTransform = &target;
    rotation->Sync();
    // From 350 to 90 the short way is +100. Half of it leads to 400, which reads back as 40.
    EXPECT_NEAR(own.EulerAngles().y, 40.0f, 0.01f) << "half of the +100 degrees";
    auto* simple = Syncer<Cams::SimpleRotationSyncer>(own);
    simple->_targetTransform = &target;
    simple->RotationOffset = Vector3(0, 10, 0);
    simple->Sync();
    // The target's yaw of 90 plus the offset of 10, reached in one call from the 40 left by the
    // syncer before.
    EXPECT_NEAR(own.EulerAngles().y, 100.0f, 0.01f) << "Progress 1 sets it at once";
}

}  // namespace
