// The camera kit the character rig is built from: the follower, the look-at syncer with its target
// request, the rotation clamper, and the fallback targets of a syncer without one.
#include <gtest/gtest.h>

#include <vector>

#include "CommonCode/Portable/Cameras/FollowTarget.h"
#include "CommonCode/Portable/Cameras/LookAt.h"
#include "CommonCode/Portable/Cameras/RotationFrustrumClamper.h"
#include "CommonCode/Portable/Cameras/Syncer/SyncTargetReference.h"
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
using Testing::ExpectNear;

class CameraKitTest : public Testing::EngineFixture {
protected:
    Engine::Transform& At(const char* name, const Vector3& position, const Vector3& euler = Vector3()) {
        Engine::Transform& t = Engine::SceneObject::Create(name)->GetTransform();
        t.SetPositionAndRotation(position, Quaternion::Euler(euler));
        return t;
    }
    template <class S>
    S* Syncer(Engine::Transform& own) {
        auto* s = own.Owner()->AddComponent<S>();
        s->UpdateMode = UpdateMode::ExternalUpdate;
        return s;
    }
};

TEST_F(CameraKitTest, FollowTargetCoversItsFractionPerAxisAndTurnsTheShortWay) {
    Engine::Transform& target = At("Target", Vector3(10, 10, 10), Vector3(0, 10, 0));
    Engine::Transform& own = At("Own", Vector3(), Vector3(0, 350, 0));
    auto* follow = Syncer<FollowTarget>(own);
    follow->SetTargetTransform(&target);
    follow->Sync(Vector3(0.5f, 0, 1), Vector3(0, 0.5f, 0));
    ExpectNear(own.Position(), Vector3(5, 0, 10), "x halfway, y kept, z reached");
    EXPECT_NEAR(Quaternion::Angle(own.Rotation(), Quaternion::Identity()), 0.0f, 0.01f)
        << "350 toward 10 goes +20 through 360, halfway is 0";

    follow->Offset = Vector3(0, 1, 0);
    follow->RotationOffset = Vector3(0, 5, 0);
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
    follow->FollowCamera = follow->SyncToInstance = true;

    follow->Clear();
    EXPECT_EQ(follow->TargetTransform(), &referenceAt);
    ExpectNear(own.Position(), Vector3(), "the call that finds the target does not move");
    follow->Clear();
    ExpectNear(own.Position(), Vector3(0, 0, 7), "the next call moves");

    auto* cameraOnly = Syncer<FollowTarget>(At("Other", Vector3()));
    cameraOnly->FollowCamera = true;
    cameraOnly->Sync();
    EXPECT_EQ(cameraOnly->TargetTransform(), &cameraAt);
}

TEST_F(CameraKitTest, LookAtWithoutTargetAsksForOneAndTurnsOnlyOnceItHasIt) {
    Engine::Transform& target = At("Target", Vector3(10, 10, 0));
    Engine::Transform& own = At("Own", Vector3());
    auto* look = Syncer<LookAt>(own);
    std::vector<LookAt*> requests;
    auto token = LookAt::OnTargetRequest().Add([&](LookAt* asking) {
        requests.push_back(asking);
        asking->SetTargetTransform(&target);
    });
    look->Sync();
    LookAt::OnTargetRequest().Remove(token);
    ASSERT_EQ(requests, std::vector<LookAt*>{look});
    EXPECT_NEAR(Quaternion::Angle(own.Rotation(), Quaternion::Identity()), 0.0f, 0.01f) << "no turn in that call";

    look->Plane = Vector3(1, 0, 1);
    look->Sync();
    ExpectNear(own.Forward(), Vector3(1, 0, 0), "Plane (1, 0, 1) keeps it upright");
    ExpectNear(own.Up(), Vector3(0, 1, 0), "upright");
}

TEST_F(CameraKitTest, ClamperKeepsTheYawWithinMaxOfTheRootAndIgnoresMin) {
    Engine::Transform& root = At("Root", Vector3(), Vector3(0, 10, 0));
    auto* clamper = Syncer<RotationFrustrumClamper>(At("Clamper", Vector3()));
    EXPECT_TRUE(clamper->Clamp(Quaternion::Euler(0, 80, 0)) == Quaternion::Euler(0, 80, 0)) << "no Root: unchanged";

    clamper->Root = &root;
    clamper->ClampY = true;
    clamper->max = Vector3(0, 30, 0);
    clamper->min = Vector3(0, 5, 0);
    struct Case {
        float yaw, expected;
    } cases[] = {{60, 40}, {30, 30}, {-40, -20}, {10, 10}};
    for (const Case& c : cases) {
        const Quaternion clamped = clamper->Clamp(Quaternion::Euler(0, c.yaw, 0));
        EXPECT_NEAR(Quaternion::Angle(clamped, Quaternion::Euler(0, c.expected, 0)), 0.0f, 0.05f) << "yaw " << c.yaw;
    }
    clamper->ClampY = false;
    EXPECT_TRUE(clamper->Clamp(Quaternion::Euler(0, 60, 0)) == Quaternion::Euler(0, 60, 0)) << "axis not clamped";
}

}  // namespace
