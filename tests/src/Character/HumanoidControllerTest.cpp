// The humanoid controller over the game's rig: movement requests, the look lock, the swimming switch,
// the camera modes and the hands IK, the after-frame order, and capsule contacts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Character/IK/HandHolder.h"
#include "RigFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "support/VectorExpect.h"

namespace {

using CharacterTests::RigFixture;
using Engine::Vector2;
using Engine::Vector3;
using Game::Character::Humanoid::MoveState;
using Game::Character::IK::Hands;
using Game::Character::Input::InputContextData;
using Testing::ExpectNear;

using HumanoidControllerTest = RigFixture;

// Drives the humanoid controller on the fixture's rig and reads the outcome from the animator,
// cameras, IK components and capsule. Movement and look requests act when they are called, while
// cameras, followers and hands IK are settled in the controller's after-frame pass, so tests of
// those run a frame before checking. Small probe components record the order of that pass. The
// swim flag is static and shared with the input code. The last test uses a bare controller to show
// which steps are skipped when references are missing.
TEST_F(HumanoidControllerTest, MoveToKeepsTheHorizontalPartAndAlwaysRuns) {
    for (int i = 0; i < 20; ++i) {
        Frame();
        // Dropping the height leaves a length of 0.000001. That remainder has to count as no
        // input; scaled up to a full direction it would make the body run along z.
        controller->MoveTo(Vector3(0, 5, 0.000001f));
    }
    EXPECT_NEAR(body->GetTransform().Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(body->GetTransform().Position().z, 0.0f, 1e-4f) << "a vertical direction gives no input";
    ExpectNear(controller->moving.CurrentSpeed, Vector3(), "no speed");
    EXPECT_NEAR(rig.animator->GetFloat("MoveForward"), 0.0f, 1e-4f);

    controller->LookDelta(Vector2(90, 0));  // a moving body faces the look direction
    // The animator values approach their targets over several frames, so the test gives them
    // thirty and then checks bounds instead of exact numbers.
    for (int i = 0; i < 30; ++i) {
        Frame();
        controller->MoveTo(Vector3(3, -2, 0));
    }
    EXPECT_GT(rig.animator->GetFloat("Speed"), 0.9f) << "the Run state's number, not Walk's 0";
    EXPECT_GT(rig.animator->GetFloat("MoveForward"), 0.9f) << "world +x is the turned body's forward";
    EXPECT_NEAR(rig.animator->GetFloat("MoveRight"), 0.0f, 0.05f);
    EXPECT_GT(body->GetTransform().Position().x, 1.0f);
}

TEST_F(HumanoidControllerTest, ANonZeroLookLocksAimingForItsDelayAndTurnsTheLookTarget) {
    auto& aiming = controller->Aiming();
    controller->LookDelta(Vector2());
    EXPECT_FALSE(aiming.IsLocked()) << "a zero look leaves aiming free";
    controller->LookDelta(Vector2(10, 5));
    EXPECT_TRUE(aiming.IsLocked());
    ExpectNear(controller->_targetManager->_targetRotation, Vector3(5, 10, 0), "x += input.y, y += input.x");
    EXPECT_FLOAT_EQ(rig.animator->GetFloat("LookAngleX"), 5.0f);
    // 3 * 0.125 = 0.375 is still inside the delay, and the fourth frame reaches exactly 0.5, where
    // the lock ends. 0.125 is exact in binary, so the sum has no rounding error.
    Frames(3, 0.125f);
    EXPECT_TRUE(aiming.IsLocked()) << "0.375 s later";
    Frame(0.125f);
    EXPECT_FALSE(aiming.IsLocked()) << "0.5 s later";
}

TEST_F(HumanoidControllerTest, EnteringWaterFlipsTheSwimFlagInTheSameMove) {
    MoveFrame(Vector2(), MoveState::Walk);
    ASSERT_FALSE(InputContextData::IsSwim);
    // Only the water level changes: 5 is well above the body and -5 well below it, so the body
    // itself need not move.
    controller->_swiming.WaterLevel = Vector3(0, 5, 0);
    // Walk is requested, yet swimming begins, and below Swim is requested as it ends: the water
    // level decides, not the state passed in.
    MoveFrame(Vector2(), MoveState::Walk);
    EXPECT_TRUE(InputContextData::IsSwim);
    EXPECT_TRUE(controller->_swiming.Enabled);
    EXPECT_EQ(rig.handsIk->IsEnabledHands, Hands::Right) << "until the after-frame pass";
    controller->_swiming.WaterLevel = Vector3(0, -5, 0);
    MoveFrame(Vector2(), MoveState::Swim);
    EXPECT_FALSE(InputContextData::IsSwim);
}

TEST_F(HumanoidControllerTest, ThirdPersonShowsItsCameraAndKeepsTheHandsIKOff) {
    EXPECT_TRUE(rig.firstPersonCamera->Owner()->ActiveSelf());
    EXPECT_FALSE(rig.thirdPersonCamera->Owner()->ActiveSelf());
    controller->ThirdPerson();
    EXPECT_FALSE(rig.firstPersonCamera->Owner()->ActiveSelf());
    EXPECT_TRUE(rig.thirdPersonCamera->Owner()->ActiveSelf());
    EXPECT_EQ(&controller->CameraController(), &controller->_thirdPersonCamera);
    controller->SetActiveHandsIK(true);
    // In third person the request to turn the hands on has no effect.
    EXPECT_FALSE(controller->DoHandsIk());
    for (int i = 0; i < 3; ++i) {
        // Switched on again by hand before each frame, to show that the pass turns the hands off
        // every frame and not just once at the change of mode.
        rig.handsIk->IsEnabledHands = Hands::Both;
        Frame();
        EXPECT_EQ(rig.handsIk->IsEnabledHands, Hands::None) << "frame " << i;
    }
    controller->FirstPerson();
    // Returning to first person is enough: SetActiveHandsIK is not called again. The manager's own
    // flag follows only in the next frame, so it is checked after one.
    EXPECT_TRUE(controller->DoHandsIk());
    ExpectNear(controller->CameraController().GetRay().direction, rig.firstPersonCamera->GetTransform().Forward(),
               "the ray through the viewport centre");
    Frame();
    EXPECT_EQ(rig.handsIk->IsEnabledHands, Hands::Both);
}

TEST_F(HumanoidControllerTest, TheThirdPersonCameraIsPulledInOnlyByObstaclesWithinOneUnit) {
    controller->_thirdPersonCamera.offset = Vector3(0, 0, -3);
    controller->ThirdPerson();
    Frame();
    ExpectNear(rig.thirdPersonCamera->GetTransform().LocalPosition(), Vector3(0, 0, -3), "nothing behind");

    const Vector3 pivot = controller->_thirdPersonCamera.FollowTarget()->GetTransform().Position();
    // The near wall brings the camera from 3 behind the pivot to the wall's face at 0.5. The wall
    // at 2 also stands between the pivot and the camera, but it is more than one unit away, so the
    // full offset of -3 remains.
    struct Case {
        float wallAt;
        float expected;
    } cases[] = {{0.5f, -0.5f}, {2.0f, -3.0f}};
    for (const Case& c : cases) {
        // A thin wall whose near face is `wallAt` behind the pivot.
        Engine::BoxCollider* wall = Box("Wall", pivot - Vector3(0, 0, c.wallAt + 0.05f), Vector3(4, 4, 0.1f));
        Frame();
        EXPECT_NEAR(rig.thirdPersonCamera->GetTransform().LocalPosition().z, c.expected, 1e-3f)
            << "wall at " << c.wallAt;
        // Removed before the next case, or the near wall would go on pulling the camera in.
        runtime->DestroyImmediate(wall->Owner());
    }
}

// Records its after-frame pass; runs with the default execution order.
class AfterFrameProbe : public Engine::Component {
public:
    void OnAfterFrame() override { trace->push_back(label); }
    // Belongs to the test and must be set before the first pass, since the pass writes through it
    // without a check.
    std::vector<std::string>* trace = nullptr;
    std::string label;
};

// A follower that records each sync.
class ProbeFollow : public Patterns::Portable::Cameras::FollowTarget {
public:
    void Sync() override {
        trace->push_back(label);
        // The base still does the following, so a probe can stand in for a real follower without
        // changing the result.
        FollowTarget::Sync();
    }
    std::vector<std::string>* trace = nullptr;
    std::string label;
};

TEST_F(HumanoidControllerTest, TheAfterFramePassRunsLastAndInItsOrder) {
    std::vector<std::string> trace;
    auto probe = [&](Engine::SceneObject& on, const char* label, Engine::Transform* target,
                     Patterns::Portable::Cameras::UpdateMode mode) {
        auto* p = on.AddComponent<ProbeFollow>();
        // Set before the target and the mode, because Sync writes to it.
        p->trace = &trace;
        p->label = label;
        p->SetTargetTransform(target);
        p->UpdateMode = mode;
        return p;
    };
    using Patterns::Portable::Cameras::UpdateMode;
    Engine::Transform& pivot = *rig.pivot;
    // The probes take the places of the controller's own followers. In ExternalUpdate mode they do
    // not sync themselves, so each of their entries in the trace is a call made by the controller.
    controller->_targetManager->_rootFollow =
        probe(*rig.lookFollow->Owner(), "root follow", &pivot, UpdateMode::ExternalUpdate);
    controller->_firstPersonCamera._follow = probe(*rig.firstPersonCamera->Owner()->GetTransform().Parent()->Owner(),
                                                   "camera", &pivot, UpdateMode::ExternalUpdate);
    controller->_targetManager->_IKfollow =
        probe(*rig.ikFollow->Owner(), "ik follow", &pivot, UpdateMode::ExternalUpdate);
    // Made after the controller: a tie in order would put them after it.
    probe(*Engine::SceneObject::Create("Syncer"), "syncer", &pivot, UpdateMode::AfterFrame);
    auto* other = Engine::SceneObject::Create("Other")->AddComponent<AfterFrameProbe>();
    other->trace = &trace;
    other->label = "other";
    rig.model->AddComponent<Game::Character::IK::HandHolder>();
    auto token = Game::Character::IK::HandsIKManager::OnIKApplied().Add([&] { trace.push_back("hands"); });
    // Taken before both frames below, which is why the later check expects two more updates.
    const int bodyAimUpdates = rig.bodyAim->ExternalUpdateCount();
    Frame();  // the probes start
    // Drops what was recorded while the probes were starting, leaving the trace of one complete
    // pass.
    trace.clear();
    Frame();
    Game::Character::IK::HandsIKManager::OnIKApplied().Remove(token);
    // The first two entries come from components created after the controller, so its pass runs
    // behind the default order. The IK follower is listed twice because the controller syncs it
    // twice in a pass, and the hands come last.
    EXPECT_EQ(trace, (std::vector<std::string>{"syncer", "other", "root follow", "camera", "ik follow", "ik follow",
                                               "hands"}));
    EXPECT_EQ(rig.bodyAim->ExternalUpdateCount(), bodyAimUpdates + 2) << "once a frame";
    EXPECT_FALSE(rig.bodyAim->Enabled()) << "driven by the controller";
    EXPECT_FALSE(rig.handsIk->Enabled());
    EXPECT_EQ(rig.bodyAim->SelfUpdateCount(), 0);
}

TEST_F(HumanoidControllerTest, ACapsuleContactPushesARigidBodyAndReflectsTheSpeedWhileRising) {
    // The crate is 0.5 deep and centred at z = 1.05, so its near face is at 0.8, in the way of the
    // 0.5 step below.
    Engine::BoxCollider* crate = Box("Crate", Vector3(0, 1, 1.05f), Vector3(1, 2, 0.5f));
    auto* rb = crate->Owner()->AddComponent<Engine::Rigidbody>();
    // Without gravity the velocity read at the end comes from the push and not from a fall.
    rb->SetUseGravity(false);
    // The speed is reflected only while the body rises, so this has to hold before the contact is
    // made.
    ASSERT_GT(controller->_jumping.JumpVelocity().y, 0.0f) << "a body that has not fallen yet rises";
    controller->moving.CurrentSpeed = Vector3(0, 0, 0.1f);
    rig.capsule->Move(Vector3(0, 0, 0.5f));
    ASSERT_TRUE(Engine::HasFlag(rig.capsule->GetCollisionFlags(), Engine::CollisionFlags::Sides));
    // The contact normal points back along -z, and v - 2(v·n)n gives 0.1 - 0.2 = -0.1 on z.
    ExpectNear(controller->moving.CurrentSpeed, Vector3(0, 0, -0.1f), "reflected about the contact normal", 1e-3f);
    Frame();
    EXPECT_GT(rb->Velocity().z, 0.0f) << "pushed along the negated normal";
    EXPECT_NEAR(rb->Velocity().x, 0.0f, 1e-4f);
}

TEST_F(HumanoidControllerTest, ACopyGetsItsOwnLookTarget) {
    body->SetActive(false);
    Engine::SceneObject* copy = Engine::Runtime::Current().Instantiate(*body);
    body->SetActive(true);
    auto* copied = copy->GetComponent<Game::Character::Humanoid::HumanoidController>();
    ASSERT_NE(copied, nullptr);
    // Compares the addresses of the two look targets, so equal contents in separate objects still
    // count as different.
    EXPECT_NE(&*copied->_targetManager, &*controller->_targetManager);
    // Written through the copy and then checked on the original, which would show 45 if the two
    // shared any rotation state.
    copied->_targetManager->_targetRotation = Vector3(0, 45, 0);
    ExpectNear(controller->_targetManager->_targetRotation, Vector3(), "the original's look is its own");
}

}  // namespace

namespace {

using BareControllerTest = Testing::EngineFixture;

// A controller with none of its references set: every call skips what it lacks.
TEST_F(BareControllerTest, MissingReferencesSkipTheirStepsWithTheLookTargetsError) {
    auto* controller =
        Engine::SceneObject::Create("Bare")->AddComponent<Game::Character::Humanoid::HumanoidController>();
    Frame();
    controller->Move(Vector2(0, 1), MoveState::Run);
    controller->MoveTo(Vector3(1, 0, 0));
    controller->LookDelta(Vector2(5, 5));
    controller->LookAt(Vector3(0, 0, 5));
    controller->ThirdPerson();
    Frame();
    // A lower bound, because several of the calls and frames above may report the missing root.
    // What matters is that each one returns without an exception.
    EXPECT_GE(log.Count(Engine::LogLevel::Error, "[TargetManager] _targetRoot == null"), 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 0);
    controller->FirstPerson();
    // Both changes of mode passed without a camera error. This has to be checked before GetRay,
    // which is the call that reports the missing camera, once.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[CameraController]"), 0);
    controller->CameraController().GetRay();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[CameraController] No camera"), 1);
}

}  // namespace
