// The move module at 60 frames per second: speed changes, looking, steering, sampling the mesh.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "CreatureWorld.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "engine/scenes/Templates.h"

using namespace CreatureTests;

namespace {

// Drives one rabbit's move module in a small creature world and reads the outcome from its nav
// agent, animator or transform. The fixture makes the rabbit and steps two frames before taking
// the module, so a test starts with an agent that is already on the mesh. Speed changes advance a
// step per frame, while looks, turns and destinations are checked right after the call that makes
// them. Tests that need another creature add it themselves and step frames again before using it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class Move : public CreatureWorld {
protected:
    Move() {
        rabbit = Creature<Engine::Animator>("Rabbit", 1);
        rabbit->Owner()->GetComponent<Engine::Animator>()->AddParameter("Speed", Engine::AnimatorParameterType::Float);
        Frames(2);  // the mesh is built and the agent placed on it
        move = rabbit->Move();
    }
    float Speed() { return move->NavAgent()->Speed(); }

    SmartAI* rabbit = nullptr;
    Modules::SmartAIMove* move = nullptr;
};

TEST_F(Move, SpeedChanges) {
    ASSERT_NE(move, nullptr);
    move->SetSpeed(2.95f);
    // The gap of 0.05 is under the 0.1 threshold, so no change starts and the speed is not snapped
    // to the target either.
    move->StartSpeedLerp(3.0f);
    EXPECT_FALSE(move->SpeedChanging()) << "within 0.1";
    EXPECT_FLOAT_EQ(Speed(), 2.95f);

    move->SetSpeed(2.0f);
    move->StartSpeedLerp(3.0f);
    EXPECT_TRUE(move->SpeedChanging());
    EXPECT_NEAR(Speed(), 2.05f, 1e-4f) << "the first step at once: 3 x frame time of the difference";
    // Each step closes 5 % of what is left. After the first step and 85 frames the gap is 0.95^86,
    // about 0.012, and the change still runs; ten more frames would bring it to about 0.007, and
    // by then it has ended.
    Frames(85);
    EXPECT_TRUE(move->SpeedChanging());
    Frames(10);  // about one and a half seconds in all
    EXPECT_FALSE(move->SpeedChanging());
    EXPECT_NEAR(Speed(), 3.0f, 0.01f);

    // Not a number: refused by all three.
    move->SetSpeed(2.0f);
    // Arithmetic on NaN gives NaN, so one accepted value would stay in the speed through each
    // later blend.
    move->StartSpeedLerp(kNaN);
    move->SetSpeed(kNaN);
    move->SpeedLerp(kNaN, 0.5f);
    EXPECT_FLOAT_EQ(Speed(), 2.0f);
    EXPECT_FALSE(move->SpeedChanging());

    struct Lerp {
        float from, target, progress, result;
    };
    // Half way from 2 to 4 is 3. A progress of 2 is held to 1 and gives 4, and -1 is held to 0 and
    // gives 2. In the last case the gap of 0.05 is too small to act on, so even full progress
    // leaves 2.
    for (const Lerp l : {Lerp{2, 4, 0.5f, 3}, Lerp{2, 4, 2, 4}, Lerp{2, 4, -1, 2}, Lerp{2, 2.05f, 1, 2}}) {
        move->SetSpeed(l.from);
        move->SpeedLerp(l.target, l.progress);
        EXPECT_FLOAT_EQ(Speed(), l.result) << l.target << " " << l.progress;
    }

    // Slowed: at once, then back toward the speed it had.
    move->SetSpeed(4.0f);
    // Halves 4 to 2 and takes the first step back within the same call, giving 2.1. After 60 more
    // frames about 0.09 of the gap remains, so the change is still running.
    move->Slow(0.5f);
    EXPECT_NEAR(Speed(), 2.0f + 2.0f * 0.05f, 1e-4f);
    Frames(60);
    EXPECT_NEAR(Speed(), 4.0f - 2.0f * std::pow(0.95f, 61.0f), 0.01f);
    EXPECT_TRUE(move->SpeedChanging());
    // A set speed stops the change.
    move->SetSpeed(1.0f);
    EXPECT_FALSE(move->SpeedChanging());

    // Inactive: only logged.
    rabbit->Owner()->SetActive(false);
    log.Clear();
    move->StartSpeedLerp(4.0f);
    EXPECT_FLOAT_EQ(Speed(), 1.0f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[SmartAIMove] The speed change cannot start"), 1) << log.Dump();
}

TEST_F(Move, TheAnimatorSpeedFollowsTheAgentAlongItsForward) {
    auto* agent = move->NavAgent();
    // With its own rotation on, the agent could turn the rabbit toward its travel, and moving
    // backwards would no longer give a negative speed.
    agent->SetUpdateRotation(false);
    SmartAI* crab = Creature<Engine::Animator>("Crab", 2, {5.0f, 0.0f, 5.0f});
    crab->Owner()->GetComponent<Engine::Animator>()->AddParameter("Speed", Engine::AnimatorParameterType::Float);
    Frames(2);
    crab->Move()->NavAgent()->SetUpdateRotation(false);
    for (int i = 0; i < 4; ++i) {
        agent->SetVelocity({0.0f, 0.0f, -2.0f});
        crab->Move()->NavAgent()->SetVelocity({0.0f, 0.0f, 0.8f});
        Frame();
    }
    const float speed = rabbit->Owner()->GetComponent<Engine::Animator>()->GetFloat("Speed");
    EXPECT_LT(speed, 0.0f) << "moving backwards";
    // The projection on the forward axis is divided by 5, so a velocity of -2 along z would read
    // -0.4. The agent's present velocity is used because it need not still be the one set.
    EXPECT_NEAR(speed, Engine::Vector3::Dot(rabbit->GetTransform().Forward(), agent->Velocity()) / 5.0f, 1e-4f);
    EXPECT_GT(crab->Move()->NavAgent()->Velocity().Magnitude(), 0.1f);
    // The crab does move, but a run speed of 0 cannot be a divisor: 0.8 / 0 would put infinity
    // into the animator.
    EXPECT_FLOAT_EQ(crab->Owner()->GetComponent<Engine::Animator>()->GetFloat("Speed"), 0.0f) << "RunSpeed 0";
}

TEST_F(Move, AnAnimalTurnsAtOnceAndTheAimFollowsTheLook) {
    Engine::SceneObject* head = Engine::CreateChild(*rabbit->Owner(), "Head");
    Engine::SceneObject* aimTarget = Engine::SceneObject::Create("AimTarget");
    auto* aim = head->AddComponent<Engine::AimIK>();
    aim->GetSolver().SetAimTransform(&head->GetTransform());
    aim->GetSolver().SetTarget(&aimTarget->GetTransform());
    move->LookAim = aim;
    struct Case {
        Engine::Vector3 point;
        bool aimOn;
        Engine::Vector3 forward;
    };
    // The rabbit stands at the origin facing +z; each look turns it, so the next is judged from there.
    const Case cases[] = {{{0, 0, 5}, true, {0, 0, 1}},
                          {{0, 0, -5}, false, {0, 0, -1}},  // behind: turned in the same frame
                          {{-4, 3, 0}, false, {-1, 0, 0}}};
    for (const Case& c : cases) {
        move->LookAt(c.point);
        EXPECT_EQ(aim->Enabled(), c.aimOn) << c.point.z;
        EXPECT_LT(Engine::Vector3::Distance(rabbit->GetTransform().Forward(), c.forward), 1e-3f) << c.point.x;
        EXPECT_LT(Engine::Vector3::Distance(aimTarget->GetTransform().Position(), c.point), 1e-4f);
    }
    move->LookAt({0, 0, -5});
    move->LookAt(Engine::Vector3::Zero());
    EXPECT_FALSE(aim->Enabled());
    EXPECT_EQ(move->LookPosition(), Engine::Vector3::Zero());
    EXPECT_LT(Engine::Vector3::Distance(rabbit->GetTransform().Forward(), {0, 0, -1}), 1e-3f) << "zero: no turn";
}

TEST_F(Move, AHumanoidWalksTheAgentsWayAndLooksAtItsDestination) {
    using Game::Character::Humanoid::HumanoidController;
    auto* humanoid = rabbit->Owner()->AddComponent<HumanoidController>();
    Engine::SceneObject* pivot = Engine::CreateChild(*rabbit->Owner(), "LookPivot");
    humanoid->_targetManager->_targetRoot = &pivot->GetTransform();
    humanoid->DeltaTime = 0.1f;
    move->HumanoidController = humanoid;
    Frame();
    // Looking ahead and then clearing with zero leaves no look position, so the next MoveTo is
    // free to turn the look toward its destination.
    move->LookAt({0, 0, 5});
    move->LookAt(Engine::Vector3::Zero());
    const Engine::Vector3 before = humanoid->_targetManager->_targetRotation;
    move->MoveTo({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(move->NavAgent()->Destination(), Engine::Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_NE(humanoid->_targetManager->_targetRotation, before) << "looked at the destination";

    // With a look position set, MoveTo leaves the look alone.
    move->LookAt({0, 0, 5});
    const Engine::Vector3 looking = humanoid->_targetManager->_targetRotation;
    // The destination is on the opposite side from the last one, so a look that followed it would
    // show as a changed rotation.
    move->MoveTo({-10.0f, 0.0f, 0.0f});
    EXPECT_EQ(humanoid->_targetManager->_targetRotation, looking);
}

TEST_F(Move, MoveToNeedsTheMeshAndAnActiveAgent) {
    SmartAI* lost = Creature("Rabbit", 2, {500.0f, 0.0f, 500.0f});
    Frames(2);
    ASSERT_FALSE(lost->Move()->NavAgent()->IsOnNavMesh());
    lost->Move()->MoveTo({3.0f, 0.0f, 3.0f});
    EXPECT_NE(lost->Move()->NavAgent()->Destination(), Engine::Vector3(3.0f, 0.0f, 3.0f));

    ASSERT_TRUE(move->NavAgent()->IsOnNavMesh());
    move->NavAgent()->SetEnabled(false);
    move->MoveTo({3.0f, 0.0f, 3.0f});
    EXPECT_NE(move->NavAgent()->Destination(), Engine::Vector3(3.0f, 0.0f, 3.0f));
    // The same call now succeeds, which shows that the disabled agent was the reason for the
    // refusal.
    move->NavAgent()->SetEnabled(true);
    move->MoveTo({3.0f, 0.0f, 3.0f});
    EXPECT_EQ(move->NavAgent()->Destination(), Engine::Vector3(3.0f, 0.0f, 3.0f));
}

TEST_F(Move, RandomPointsLieOnTheMeshOrAreTheOrigin) {
    const Engine::Vector3 far{900.0f, 0.0f, 900.0f};
    // The last argument counts attempts. Starting at 0 it samples for 0 to 100, hence 101
    // warnings, and then answers the centre it was given; starting at 101 it does so without
    // sampling.
    EXPECT_EQ(move->RandomNavMeshPoint(far, 0.0f, 0), far);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "radius == 0"), 101) << "one per sample";
    EXPECT_EQ(move->RandomNavMeshPoint(far, 5.0f, 101), far) << "past 100: no sample";
    for (int i = 0; i < 10; ++i) {
        const Engine::Vector3 p = move->RandomNavMeshPoint({2.0f, 0.0f, 2.0f}, 4.0f, 0);
        EXPECT_NEAR(p.y, 0.0f, 0.3f);
        EXPECT_LE(Engine::Vector3::Distance(p, {2.0f, 0.0f, 2.0f}), 12.0f);
    }
}

TEST_F(Move, RidingSteersTheAgent) {
    move->SetSpeed(2.0f);
    const float before = rabbit->GetTransform().EulerAngles().y;
    move->Move({1.0f, 0.0f}, {});
    EXPECT_TRUE(move->SpeedChanging()) << "toward RunSpeed";
    const float turned = rabbit->GetTransform().EulerAngles().y - before;
    // One call turns by one frame's share of the angular speed, without a frame being stepped: 120
    // degrees a second would give 2.
    EXPECT_NEAR(turned, move->NavAgent()->AngularSpeed() / 60.0f, 1e-3f);
}

}  // namespace
