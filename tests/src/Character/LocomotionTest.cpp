// Jumping, sliding, swimming and flying against a real capsule: the jump's conditions and its
// gravity, the steepness that makes a body slide, the strict water test and the fly mode's collider.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/Character/Humanoid/Flying.h"
#include "Game/Character/Humanoid/Gravity.h"
#include "Game/Character/Humanoid/Jumping.h"
#include "Game/Character/Humanoid/Sliding.h"
#include "Game/Character/Humanoid/StaminaModule.h"
#include "Game/Character/Humanoid/Swimming.h"
#include "Game/Character/Input/InputContextData.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Physics.h"
#include "src/Character/BodyFixture.h"

using namespace CharacterTests;
using Engine::Vector2;
using Engine::Vector3;
using Game::Character::Humanoid::MoveState;

namespace {

using Game::Character::Humanoid::Flying;
using Game::Character::Humanoid::Gravity;
using Game::Character::Humanoid::Jumping;
using Game::Character::Humanoid::Sliding;
using Game::Character::Humanoid::StaminaModule;
using Game::Character::Humanoid::Swimming;
using Game::Character::Input::InputContextData;

// Drives the movement behaviours by hand, so a test decides how many steps pass between a call and
// a check. A behaviour gets the capsule as an argument and moves it, and the result is read from
// the body's position, the behaviour's own velocity or the animator. For jumping and the
// standalone gravity the grounded check is a separate call after the gravity step, and the next
// step goes by the last check. The swim and auto-attack events and the jump flag are static, so
// listeners are removed and the flag is reset when a test ends.
class JumpTest : public BodyFixture {
protected:
    JumpTest() {
        Ground();
        Settle();
        stamina = Engine::SceneObject::Create("Stamina")->AddComponent<StaminaModule>();
        stamina->OnStaminaDrowFailed = std::make_shared<Effects::ScriptableEvents::ScriptableEvent<>>();
        stamina->OnStaminaDrowFailed->OnInvoke.Add([this] { ++refused; });
        jumping._stamina = stamina;
        jumping.animator = animator;
        jumping._jumpPower = Vector3(0, 6, 0);
        // Without this first check the body would not count as grounded, and the tests could not
        // start with a jump.
        jumping.FixedUpdateCanJump(cc);
    }
    float Stamina() { return stamina->Stamina().Value(); }

    Jumping jumping;
    StaminaModule* stamina = nullptr;
    int refused = 0;
};

TEST_F(JumpTest, AJumpNeedsGroundTheStateTheCooldownAndStamina) {
    ASSERT_TRUE(jumping.CanJump());
    EXPECT_TRUE(animator->GetBool("IsGrounded"));
    // A state other than Jump leaves both the velocity and the stamina alone, although the other
    // conditions are met.
    jumping.Jump(MoveState::Run);
    EXPECT_EQ(jumping.JumpVelocity(), Vector3(0, 1, 0));  // the starting value: not a jump
    jumping.Jump(MoveState::Jump);
    EXPECT_EQ(jumping.JumpVelocity(), Vector3(0, 6, 0));
    // A jump costs 20: 100 - 20 = 80.
    EXPECT_EQ(Stamina(), 80.0f);

    // Within the second nothing happens and nothing is drawn, on the ground or in the air.
    jumping.Jump(MoveState::Jump);
    // The step lifts the capsule by 6 * kDt, and only the check after it notices that the ground
    // is gone. Swapping the two calls would leave CanJump true.
    jumping.UpdateGravity(cc, kDt);
    jumping.FixedUpdateCanJump(cc);
    EXPECT_FALSE(jumping.CanJump());
    EXPECT_FALSE(animator->GetBool("IsGrounded"));
    // The refill is stopped, or the 90 frames would raise the stamina and the check for exactly 80
    // would fail.
    stamina->refillFactor = 0.0f;
    Frames(90);  // 1.5 s, still in the air
    // The cooldown is over by now, so it is the missing ground alone that refuses this jump.
    jumping.Jump(MoveState::Jump);
    EXPECT_EQ(Stamina(), 80.0f);
    EXPECT_EQ(jumping.JumpVelocity(), Vector3(0, 6, 0));  // grounded at the last check: not integrated

    // Landed, past the cooldown, but short of 20 stamina: refused, the failure raised, nothing drawn.
    Settle();
    jumping.FixedUpdateCanJump(cc);
    // Half a point below the price, so the limit is tested closely.
    stamina->Stamina().SetValue(19.5f);
    const Vector3 before = jumping.JumpVelocity();
    jumping.Jump(MoveState::Jump);
    EXPECT_EQ(jumping.JumpVelocity(), before);
    EXPECT_EQ(Stamina(), 19.5f);
    EXPECT_EQ(refused, 1);

    stamina->Stamina().SetValue(20.0f);
    // Exactly 20 is enough and leaves 0. No time has passed since the refused attempt, so this
    // also shows that a refusal does not start the cooldown.
    jumping.Jump(MoveState::Jump);
    EXPECT_EQ(jumping.JumpVelocity(), Vector3(0, 6, 0));
    EXPECT_EQ(Stamina(), 0.0f);
}

TEST_F(JumpTest, GravityActsOnlyInTheAirAndTheLandingVelocityKeepsPressing) {
    jumping.Jump(MoveState::Jump);
    jumping.FixedUpdateCanJump(cc);
    // Up and down again, one physics check per frame.
    float highest = 0.0f;
    // The body still counts as grounded right after the jump, while its velocity is +6, so CanJump
    // alone would end the loop at once; the negative velocity marks the landing. The flight takes
    // about 2 * 6 / 9.81 = 1.2 s, some 73 frames, and 240 is only a bound against an endless loop.
    for (int i = 0; i < 240 && !(jumping.CanJump() && jumping.JumpVelocity().y < 0.0f); ++i) {
        jumping.UpdateGravity(cc, kDt);
        jumping.FixedUpdateCanJump(cc);
        highest = std::max(highest, body->Position().y);
    }
    ASSERT_TRUE(jumping.CanJump());
    // The height of a throw is v * v / (2 * g) = 36 / 19.62, about 1.83. The tolerance covers the
    // error of moving in whole frames.
    EXPECT_NEAR(highest, 6.0f * 6.0f / (2 * 9.81f), 0.15f);
    const Vector3 landed = jumping.JumpVelocity();
    // The body comes down about as fast as it left, close to -6.
    EXPECT_LT(landed.y, -5.0f);
    for (int i = 0; i < 10; ++i) {
        jumping.UpdateGravity(cc, kDt);
        jumping.FixedUpdateCanJump(cc);
    }
    // On the ground the velocity is neither increased nor reset. The leftover downward speed keeps
    // the capsule in contact, so the next check finds ground again.
    EXPECT_EQ(jumping.JumpVelocity(), landed);
    EXPECT_NEAR(body->Position().y, 0.0f, 0.05f);
    jumping.Clear();
    EXPECT_EQ(jumping.JumpVelocity().y, 0.0f);

    // A switched-off capsule or behaviour is not moved.
    jumping.Enabled = false;
    // The velocity was just cleared, so an accepted jump would show here as 6.
    jumping.Jump(MoveState::Jump);
    jumping.UpdateGravity(cc, kDt);
    EXPECT_EQ(jumping.JumpVelocity().y, 0.0f);
}

class SlideTest : public BodyFixture {
protected:
    // A new runtime with only the body in it.
    void FreshBody() {
        // The old runtime is destroyed before the new one is built; assigning alone would
        // construct the second while the first still exists. The fixture's pointers into the old
        // one are stale from here on, so they are replaced or set to null below.
        runtime.reset();
        runtime = std::make_unique<Engine::Runtime>();
        cc = Engine::SceneObject::Create("Body")->AddComponent<Engine::CharacterController>();
        cc->SetCenter(Vector3(0, 1, 0));
        body = &cc->GetTransform();
        animator = nullptr;
        look = nullptr;
        Frame(kDt);
        // A fresh value, so that no slide velocity or contact normal is carried over from the
        // previous pass of the loop.
        sliding = Sliding();
    }
    // A body resting on ground of that slope around the origin.
    void OnSlope(float degrees) {
        Ground(Vector3::Zero(), degrees, Vector3(10, 1, 20));
        body->SetPosition(Vector3(0, 1.5f, 0));
        Settle();
        // A failed ASSERT returns from this helper only, and the calling test goes on. It also
        // requires the helper to return void.
        ASSERT_TRUE(cc->IsGrounded());
    }
    Sliding sliding;
};

// The two slopes lie one degree either side of the 45 degree limit. Both run the same steps, so
// only the steepness can explain the difference.
TEST_F(SlideTest, OnlyGroundSteeperThanTheLimitSlides) {
    for (float degrees : {44.0f, 46.0f}) {
        SCOPED_TRACE(degrees);
        FreshBody();
        OnSlope(degrees);
        const Vector3 start = body->Position();
        float last = 0.0f;
        for (int i = 0; i < 20; ++i) {
            cc->Move(Vector3(0, -0.1f, 0));  // pressed down first, as the jump's gravity does in the chain
            sliding.Slide(cc, kDt);
            const float speed = sliding.SlideVelocity().Magnitude();
            if (degrees > 45.0f) {
                // Since last starts at 0, the very first frame must already give some speed.
                EXPECT_GT(speed, last) << i;  // grows every frame
            }
            last = speed;
        }
        EXPECT_NEAR(Vector3::Angle(sliding.GroundContactNormal(), Vector3::Up()), degrees, 0.1f);
        if (degrees < 45.0f) {
            EXPECT_EQ(sliding.SlideVelocity(), Vector3::Zero());
            // Exact equality: twenty downward presses of 0.1 must not make the body creep downhill
            // either.
            EXPECT_EQ(body->Position(), start);
        } else {
            EXPECT_GT(body->Position().z, start.z + 0.01f);  // downhill
            EXPECT_LT(body->Position().y, start.y);
        }
    }
}

// Both passes slide over the same 60 degree face and differ only in the wall, which changes what
// the slide's own move touches.
TEST_F(SlideTest, AMoveThatTouchesOnlyTheSidesStopsTheSlide) {
    for (bool wall : {false, true}) {
        SCOPED_TRACE(wall);
        FreshBody();
        // Grounded on flat ground first, then lifted over a steep face: the sphere cast finds the face,
        // the slide's own move reaches no ground.
        Ground(Vector3(0, 0, -20), 0.0f, Vector3(4, 1, 4));
        body->SetPosition(Vector3(0, 0.2f, -20));
        Settle();
        sliding.Slide(cc, kDt);
        ASSERT_EQ(sliding.SlideVelocity(), Vector3::Zero());
        Ground(Vector3::Zero(), 60.0f, Vector3(10, 1, 20));
        body->SetPosition(Vector3(0, 0.9f, 0));                              // the foot sphere 1.4 above the face
        // At -90 degrees the top face stands upright and looks towards -z, at the capsule. With
        // its face at z = 0.52 the downhill move soon runs into it.
        if (wall) Ground(Vector3(0, 0, 0.52f), -90.0f, Vector3(10, 1, 10));  // just downhill of the capsule
        // A step of a whole second makes one move long enough to show the contact.
        sliding.Slide(cc, 1.0f);
        EXPECT_NEAR(Vector3::Angle(sliding.GroundContactNormal(), Vector3::Up()), 60.0f, 0.1f);
        if (wall) {
            EXPECT_EQ(cc->GetCollisionFlags(), Engine::CollisionFlags::Sides);
            EXPECT_EQ(sliding.SlideVelocity(), Vector3::Zero());
        } else {
            EXPECT_EQ(cc->GetCollisionFlags(), Engine::CollisionFlags::None);
            // Touching nothing keeps the velocity; a contact with the sides alone clears it.
            EXPECT_GT(sliding.SlideVelocity().Magnitude(), 0.01f);
        }
    }
}

class SwimTest : public BodyFixture {
protected:
    SwimTest() {
        head = &Engine::SceneObject::Create("Head")->GetTransform();
        head->SetParent(body, false);
        head->SetLocalPosition(Vector3(0, 1.75f, 0));
        direction = &Engine::SceneObject::Create("Direction")->GetTransform();
        swimming.head = head;
        swimming.direction = direction;
        // Only the height of 2 matters to these tests; the x and z values are there to show that
        // they have no influence.
        swimming.WaterLevel = Vector3(7, 2.0f, 3);
        swimming.swimOffset = 0.25f;
        // The event is static and the listener captures this fixture, so the destructor has to
        // remove it before the fixture is gone.
        changes = Swimming::OnUnderwaterChange().Add([this](bool under) { heard.push_back(under); });
    }
    ~SwimTest() override {
        Swimming::OnUnderwaterChange().Remove(changes);
        InputContextData::IsJumping = false;
    }
    // The head at that height.
    void HeadAt(float y) { body->SetPosition(Vector3(0, y - 1.75f, 0)); }

    Swimming swimming;
    Engine::Transform* head = nullptr;
    Engine::Transform* direction = nullptr;
    Engine::EventToken changes;
    std::vector<bool> heard;
};

TEST_F(SwimTest, TheWaterTestIsStrict) {
    // The limit is the water level plus the offset, 2.0 + 0.25 = 2.25, and a head exactly on it
    // does not swim.
    HeadAt(2.25f);
    EXPECT_FALSE(swimming.CheckState(cc));
    HeadAt(2.2499f);
    EXPECT_TRUE(swimming.CheckState(cc));
    EXPECT_FALSE(swimming.CheckState(nullptr));
    // Standing on the bottom with the head out of the water is not swimming.
    Ground(Vector3(0, 0.3f, 0));
    body->SetPosition(Vector3(0, 1.0f, 0));
    Settle();
    // The head ends near 0.3 + 1.75 = 2.05, above the water but still below the 2.25 limit. Height
    // alone would call this swimming, so it is the ground contact that decides.
    ASSERT_GT(head->Position().y, 2.0f);
    EXPECT_FALSE(swimming.CheckState(cc));
}

TEST_F(SwimTest, AnIdleSwimmerSinksAtOneSpeedAndJumpRisesToHalfTheOffset) {
    for (float speed : {1.0f, 4.0f}) {
        SCOPED_TRACE(speed);
        swimming.swimingSpeed = speed;
        HeadAt(1.0f);
        for (int i = 0; i < 60; ++i) swimming.Swim(animator, cc, Vector2(0, 0), kDt);
        // Sixty idle frames, one second, sink the head by 0.02 at either swimming speed.
        EXPECT_NEAR(head->Position().y, 1.0f - 0.02f, 1e-4f);
    }
    EXPECT_TRUE(animator->GetBool("Swim"));
    EXPECT_TRUE(Swimming::IsUnderwater());

    InputContextData::IsJumping = true;
    // Rising from 0.98 to 2.125 at speed 4 takes about 18 frames; the rest show that the swimmer
    // stays at the top and does not climb on.
    for (int i = 0; i < 60 * 4; ++i) swimming.Swim(animator, cc, Vector2(0, 0), kDt);
    const float top = 2.0f + 0.25f * 0.5f;
    EXPECT_GT(head->Position().y, top);
    // The last rising step may overshoot the limit, but by no more than one frame's travel, 4 *
    // kDt or about 0.067.
    EXPECT_LT(head->Position().y, top + 4.0f * kDt + 1e-3f);
    EXPECT_FALSE(Swimming::IsUnderwater());
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), false);

    // Forward along the swim direction only; strafing does nothing in water.
    InputContextData::IsJumping = false;
    swimming.swimingSpeed = 1.0f;
    // A yaw of 90 degrees turns the swim direction to +x, away from the body's own forward, so the
    // two cannot be confused.
    direction->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    const Vector3 at = body->Position();
    for (int i = 0; i < 60; ++i) swimming.Swim(animator, cc, Vector2(1, 1), kDt);
    // Speed 1 for one second gives 1.0. The diagonal stick is not scaled down, which would give
    // about 0.71.
    EXPECT_NEAR(body->Position().x - at.x, 1.0f, 1e-3f);
    EXPECT_NEAR(body->Position().z, at.z, 1e-4f);

    swimming.Enabled = false;
    // A disabled behaviour still has to be called once for the animator's flag to be cleared.
    swimming.Swim(animator, cc, Vector2(0, 1), kDt);
    EXPECT_FALSE(animator->GetBool("Swim"));
}

TEST_F(BodyFixture, FlyingSwitchesTheCapsuleOffAndBackOn) {
    Flying flying;
    flying.speed = 2.0f;
    flying.Move(cc, nullptr, Vector2(0, 1), kDt);
    EXPECT_TRUE(cc->Enabled());  // off: nothing to restore

    flying.Enabled = true;
    flying.Move(cc, nullptr, Vector2(0, 1), 0.5f);
    EXPECT_FALSE(cc->Enabled());
    // Stick 1 * speed 2 * 0.5 s = 1. The body moves although its capsule is off.
    EXPECT_NEAR(body->Position().z, 1.0f, 1e-5f);

    // The virtual "Jump" button and left Shift multiply the step by the speed once more; E rises.
    auto jump = std::make_shared<Engine::VirtualButton>("Jump");
    Engine::VirtualInput::RegisterVirtualButton(jump);
    jump->Press();
    flying.Move(cc, nullptr, Vector2(0, 1), 0.5f);
    // The same step of 1 times the speed again is 2, on top of the 1 already covered.
    EXPECT_NEAR(body->Position().z, 3.0f, 1e-5f);
    jump->Release();
    auto& keyboard = Engine::InputSystem::Current().GetKeyboard();
    keyboard.Press("leftShift");
    keyboard.Press("e");
    flying.Move(cc, nullptr, Vector2(0, 0), 0.5f);
    // The rise carries kDt as a factor besides the 0.5 passed in: 1/60 * 2 * 0.5 * 2, about 0.033.
    EXPECT_NEAR(body->Position().y, kDt * 2.0f * 0.5f * 2.0f, 1e-5f);
    keyboard.Release("leftShift");
    keyboard.Release("e");

    flying.Enabled = false;
    // Clearing Enabled does nothing by itself; the capsule is switched back on by the next Move.
    flying.Move(cc, nullptr, Vector2(0, 1), kDt);
    EXPECT_TRUE(cc->Enabled());
    EXPECT_FALSE(flying.characterControllerState);
}

TEST_F(BodyFixture, TheStandaloneGravityFallsUntilGrounded) {
    Ground(Vector3(0, -1, 0));
    Gravity gravity;
    gravity.UpdateGravity(cc, kDt);  // not grounded yet: up 1, then gravity
    EXPECT_NEAR(gravity.Velocity().y, 1.0f + Engine::Physics::Gravity().y * kDt, 1e-5f);
    // The check follows the step, so it sees where the step has put the body. The drop is about 1
    // unit and takes well under the 120 frames allowed.
    for (int i = 0; i < 120 && !gravity.IsGrounded; ++i) {
        gravity.UpdateGravity(cc, kDt);
        gravity.FixedUpdateCheck(cc);
    }
    ASSERT_TRUE(gravity.IsGrounded);
    gravity.UpdateGravity(cc, kDt);
    // Unlike the jump's gravity, which keeps the landing velocity, this one drops to zero on the
    // ground.
    EXPECT_EQ(gravity.Velocity(), Vector3::Zero());
    gravity.AddVelocity(Vector3(0, 2, 0));
    EXPECT_EQ(gravity.Velocity(), Vector3(0, 2, 0));
}

TEST(InputContextDataTest, AutoAttackAnnouncesOnlyChanges) {
    std::vector<bool> heard;
    auto token = InputContextData::OnAutoAttackChange().Add([&](bool on) { heard.push_back(on); });
    EXPECT_TRUE(InputContextData::IsRun);
    // The flag starts as false, so this call changes nothing and must stay silent, like the
    // repeated true below.
    InputContextData::SetAutoAttack(false);
    InputContextData::SetAutoAttack(true);
    InputContextData::SetAutoAttack(true);
    InputContextData::SetAutoAttack(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(InputContextData::AutoAttack());
    // The listener refers to the local vector, so it must leave the static event before the test
    // returns.
    InputContextData::OnAutoAttackChange().Remove(token);
}

}  // namespace
