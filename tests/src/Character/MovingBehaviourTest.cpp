// Walking and turning: the speed of each movement state, the stick scaled to length 1, the capsule
// moved along the body's axes, and the standing dead zone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Game/Character/Humanoid/MovingBehaviour.h"
#include "engine/text/Invariant.h"
#include "src/Character/BodyFixture.h"

using namespace CharacterTests;
using Engine::LogLevel;
using Engine::Vector2;
using Engine::Vector3;
using Game::Character::Humanoid::MoveState;
using Game::Character::Humanoid::MovingBehaviour;

namespace {

// Feeds stick input and a movement state to the behaviour frame by frame and reads back its speed,
// the body's heading and the animator's values. Speed and animator values approach their targets
// gradually, so tests of a final value run 120 moves first. With no capsule passed the numbers and
// the heading still change but the body stays in place; passing one makes it travel. The look
// transform is the rotation target the body turns towards.
class MovingTest : public BodyFixture {
protected:
    MovingTest() { moving._targetRotationTransform = look; }
    // `frames` moves without a capsule (nothing but the numbers change).
    void Run(Vector2 input, MoveState state, int frames, Engine::CharacterController* capsule = nullptr) {
        for (int i = 0; i < frames; ++i) moving.Move(animator, capsule, *body, input, state, kDt);
    }

    MovingBehaviour moving;
};

TEST_F(MovingTest, EachStateHasItsSpeedFactorAndAnimatorSpeed) {
    struct Case {
        MoveState state;
        float factor;
        float speed;
    };
    for (const Case& c :
         {Case{MoveState::Dead, 0.0f, -3}, Case{MoveState::Lay, 0.1f, -2}, Case{MoveState::Crouch, 0.3f, -1},
          Case{MoveState::Walk, 0.7f, 0}, Case{MoveState::Run, 1.0f, 1}, Case{MoveState::Jump, 1.0f, 2},
          Case{MoveState::Swim, 0.2f, 3}, Case{MoveState::None, 1.0f, -10}}) {
        SCOPED_TRACE(Engine::TypeRegistry::EnumName(c.state));
        EXPECT_EQ(MovingBehaviour::GetCurrentSpeedFactor(c.state), c.factor);
        // Only the speed is reset; the animator's values go on from the previous case. The widest
        // change is the last, from 3 to -10, and it too must settle within the 120 moves.
        moving.CurrentSpeed = Vector3::Zero();
        Run(Vector2(0, 1), c.state, 120);
        // CurrentSpeed is the distance of one frame, not of a second: Walk gives 5 * 0.7 / 60,
        // about 0.058.
        EXPECT_NEAR(moving.CurrentSpeed.z, 5.0f * c.factor * kDt, 1e-5f);
        EXPECT_NEAR(animator->GetFloat("Speed"), c.speed, 1e-3f);
        EXPECT_NEAR(animator->GetFloat("MoveForward"), 1.0f, 1e-3f);
    }
}

TEST_F(MovingTest, AForcedDeadStateBringsTheBodyToRest) {
    Run(Vector2(1, 1), MoveState::Run, 60);
    // Full running speed is 5 / 60, about 0.083, so the body is well under way before it is
    // stopped.
    ASSERT_GT(moving.CurrentSpeed.Magnitude(), 0.05f);
    moving.SetForceState(MoveState::Dead);
    // The call still asks for Run with the stick pushed; the forced Dead state wins and its factor
    // of 0 lets the speed run out.
    Run(Vector2(1, 1), MoveState::Run, 120);
    EXPECT_LT(moving.CurrentSpeed.Magnitude(), 1e-6f);
    EXPECT_NEAR(animator->GetFloat("Speed"), -3.0f, 1e-3f);
    // None lifts the force, and the state passed to Move counts again.
    moving.SetForceState(MoveState::None);
    Run(Vector2(0, 1), MoveState::Walk, 120);
    EXPECT_NEAR(animator->GetFloat("Speed"), 0.0f, 1e-3f);
}

TEST_F(MovingTest, TheDiagonalIsAsFastAsStraightAhead) {
    Run(Vector2(1, 1), MoveState::Run, 120);
    const float diagonal = moving.CurrentSpeed.Magnitude();
    // Without the reset the second run would start from the diagonal speed and prove less.
    moving.CurrentSpeed = Vector3::Zero();
    Run(Vector2(0, 1), MoveState::Run, 120);
    EXPECT_NEAR(diagonal, moving.CurrentSpeed.Magnitude(), 1e-6f);
    // The stick (1, 1) is about 1.41 long and is cut to 1, or the diagonal would be 41 percent
    // faster.
    EXPECT_NEAR(diagonal, 5.0f * kDt, 1e-5f);
    moving.CurrentSpeed = Vector3::Zero();
    Run(Vector2(0.3f, 0.4f), MoveState::Run, 120);  // short of 1: kept as it is
    // The stick (0.3, 0.4) has length 0.5, so it gives half the speed and is not stretched to 1.
    EXPECT_NEAR(moving.CurrentSpeed.Magnitude(), 0.5f * 5.0f * kDt, 1e-5f);
}

TEST_F(MovingTest, TheCapsuleMovesAlongTheLookDirection) {
    Ground();
    Settle();
    LookAtAngle(90);  // +x
    Run(Vector2(0, 1), MoveState::Run, 60, cc);
    EXPECT_NEAR(Vector3::Angle(body->Forward(), Vector3::Right()), 0.0f, 1e-3f);
    // A second at full speed would cover 5 units; the low limit leaves room for speeding up.
    EXPECT_GT(body->Position().x, 2.0f);
    EXPECT_NEAR(body->Position().z, 0.0f, 0.05f);
    EXPECT_FALSE(animator->GetBool("UpdateLuft"));

    // A switched-off capsule stays where it is.
    const Vector3 at = body->Position();
    cc->SetEnabled(false);
    Run(Vector2(0, 1), MoveState::Run, 10, cc);
    EXPECT_EQ(body->Position(), at);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(MovingTest, AStandingBodyTurnsOnlyOutsideTheDeadZone) {
    LookAtAngle(40);
    // The dead zone ends between the 40 degrees used here and the 50 used below.
    Run(Vector2(0, 0), MoveState::Run, 30);
    EXPECT_EQ(body->Forward(), Vector3::Forward());
    EXPECT_FALSE(animator->GetBool("UpdateLuft"));
    // One information line a frame with the angle.
    ASSERT_EQ(log.Count(LogLevel::Info, "Rotate "), 30);
    // "Rotate " is seven characters long, so the rest of the line is the angle. An unreadable
    // number becomes 0 and fails against 40.
    EXPECT_NEAR(Engine::Invariant::ParseFloat(log.At(LogLevel::Info).back().text.substr(7)).value_or(0), 40.0f, 1e-3f);

    LookAtAngle(50);
    Run(Vector2(0, 0), MoveState::Run, 1);
    EXPECT_TRUE(animator->GetBool("UpdateLuft"));
    const float left = Vector3::Angle(body->Forward(), look->Forward());
    // One frame turns the body by more than nothing but less than one degree of the 50.
    EXPECT_GT(left, 49.0f);  // a slow turn
    EXPECT_LT(left, 50.0f);
    EXPECT_LT(animator->GetFloat("LuftMultiply"), 0.0f);  // the look direction lies to the right

    // Without the additive turn it keeps its heading, and the flag still tells the dead zone.
    moving.EnableAdditiveRotate = false;
    const Vector3 heading = body->Forward();
    Run(Vector2(0, 0), MoveState::Run, 5);
    // With the additive turn off, walking must not turn the body either, not only standing.
    Run(Vector2(0, 1), MoveState::Run, 5);
    EXPECT_EQ(body->Forward(), heading);
}

TEST_F(MovingTest, WithoutARotationTargetTheBodyKeepsItsHeading) {
    moving._targetRotationTransform = nullptr;
    Run(Vector2(0, 1), MoveState::Run, 3);
    EXPECT_EQ(body->Forward(), Vector3::Forward());
    // Three moves without a target give one warning, not one per move.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(MovingTest, ProjectToPlaneKeepsTheTwoAxes) {
    // The part along the missing third axis, y = 2, is dropped.
    EXPECT_EQ(MovingBehaviour::ProjectToPlane(Vector3(1, 2, 3), Vector3::Right(), Vector3::Forward()),
              Vector3(1, 0, 3));
}

}  // namespace
