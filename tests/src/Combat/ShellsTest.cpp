// Shells: held and flying, the hit callback, turning along the flight, and the cork's line.
#include <gtest/gtest.h>

#include "Game/Shells/CorkBehaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace {

using Game::CorkBehaviour;
using Game::RigidbodyShellBehaviour;

// Follows a shell from being held, through the throw and the hit callback, to being held again,
// and checks the line a cork draws. Each test gets its shell from MakeShell and reads the outcome
// from the rigidbody, trail, trigger and transform. Hits are simulated by invoking the trigger
// condition directly, so no test depends on a real collision. The fixture's frames drive the
// physics steps where turning or staying put is the point.
class ShellsTest : public Testing::EngineFixture {
protected:
    // A cork (a shell with a line) at `at`; with a trigger condition unless `trigger` is false.
    CorkBehaviour* MakeShell(bool trigger = true, Engine::Vector3 at = {}) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Arrow");
        object->GetTransform().SetPosition(at);
        auto* body = object->AddComponent<Engine::Rigidbody>();
        // With gravity on, the body would gain speed during the stepped frames, and the shell at
        // rest would start to turn.
        body->SetUseGravity(false);
        object->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
        if (trigger) object->AddComponent<Patterns::Portable::GameConditions::TriggerEnterCondition>()->Reset();
        object->AddComponent<Engine::TrailRenderer>();
        auto* shell = object->AddComponent<CorkBehaviour>();
        shell->_lineRenderer = object->AddComponent<Engine::LineRenderer>();
        shell->Reset();
        shell->trailRenderer = object->GetComponent<Engine::TrailRenderer>();
        return shell;
    }
    // A hit needs both an enabled collider and a body that detects collisions. Condition() is
    // dereferenced, so this is for shells made with a trigger.
    static bool TriggerOn(RigidbodyShellBehaviour* shell) {
        return shell->Condition()->AttachedCollider()->Enabled() && shell->Rigidbody->DetectCollisions();
    }
};

TEST_F(ShellsTest, AThrowFliesWithExactlyTheVelocityAndAHeldShellCallsNothing) {
    CorkBehaviour* shell = MakeShell();
    int calls = 0;
    Engine::Transform* target = &Engine::SceneObject::Create("Target")->GetTransform();
    // Holding switches three things off together: physics motion, the trail and the trigger.
    shell->SetActive(false);
    EXPECT_TRUE(shell->Rigidbody->IsKinematic());
    EXPECT_FALSE(shell->trailRenderer->Emitting());
    EXPECT_FALSE(TriggerOn(shell));

    // These components are exact in binary floating point and no frame runs before the check, so
    // plain equality works.
    const Engine::Vector3 velocity(1.5f, 2.0f, -7.25f);
    shell->Throw(velocity, [&](RigidbodyShellBehaviour* s, Engine::Transform* t) {
        EXPECT_EQ(s, shell);
        EXPECT_EQ(t, target);
        ++calls;
    });
    EXPECT_FALSE(shell->Rigidbody->IsKinematic());
    EXPECT_EQ(shell->Rigidbody->Velocity(), velocity);
    EXPECT_TRUE(shell->trailRenderer->Emitting());
    EXPECT_TRUE(TriggerOn(shell));
    // One report from the trigger must give one call, carrying the shell itself and the transform
    // that was hit.
    shell->Condition()->OnTransform_Invoke(target);
    EXPECT_EQ(calls, 1);

    // Held again: the trigger's report reaches nothing and the shell stays where it is.
    shell->SetActive(false);
    const Engine::Vector3 at = shell->GetTransform().Position();
    shell->Condition()->OnTransform_Invoke(target);
    // Any velocity left over from the throw would move the shell during these frames.
    Frames(5);
    EXPECT_EQ(calls, 1);
    // Holding drops the callback, so a late report cannot reach the receiver of an earlier throw.
    EXPECT_EQ(shell->Callback, nullptr);
    EXPECT_EQ(shell->GetTransform().Position(), at);
    EXPECT_EQ(shell->Rigidbody->Velocity(), Engine::Vector3::Zero());
}

TEST_F(ShellsTest, TheShellTurnsItsLookAxisAlongTheFlightAndKeepsItAtRest) {
    CorkBehaviour* shell = MakeShell();
    shell->UpdateRotation(Engine::Vector3(0, 0, 1));  // LookAxis (0, 1, 0) by default
    // A quarter turn about x takes (0, 1, 0) to (0, 0, 1), the direction asked for.
    const Engine::Quaternion expected = Engine::Quaternion::Euler(90, 0, 0);
    EXPECT_LT(Engine::Quaternion::Angle(shell->GetTransform().Rotation(), expected), 0.01f);
    EXPECT_LT((shell->GetTransform().Up() - Engine::Vector3(0, 0, 1)).Magnitude(), 1e-5f);

    // Flying but at rest: every physics step leaves the orientation alone.
    shell->GetTransform().SetRotation(Engine::Quaternion::Euler(10, 20, 30));
    const Engine::Quaternion resting = shell->GetTransform().Rotation();
    // Made active without a throw, the shell has zero velocity and so no direction to turn
    // towards.
    shell->SetActive(true);
    Frames(5);
    EXPECT_LT(Engine::Quaternion::Angle(shell->GetTransform().Rotation(), resting), 0.01f);

    // Once it moves, the steps turn it along the velocity.
    shell->Rigidbody->SetVelocity(Engine::Vector3(3, 0, 0));
    Frame();
    EXPECT_LT((shell->GetTransform().Up() - Engine::Vector3(1, 0, 0)).Magnitude(), 1e-4f);
}

TEST_F(ShellsTest, AShellWithoutATriggerIsLoggedAndStillHeldAndThrown) {
    CorkBehaviour* shell = MakeShell(false);
    // The callback is not null here, so the null check after holding cannot pass just because none
    // was given.
    shell->Throw(Engine::Vector3(0, 0, 4), [](RigidbodyShellBehaviour*, Engine::Transform*) {});
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[RigidbodyShellBehaviour] No trigger condition on Arrow"));
    EXPECT_EQ(shell->Rigidbody->Velocity(), Engine::Vector3(0, 0, 4));
    shell->SetActive(false);
    EXPECT_EQ(shell->Callback, nullptr);
    EXPECT_TRUE(shell->Rigidbody->IsKinematic());
}

TEST_F(ShellsTest, TheCorkLineShowsOnePointPerPositionAndHidesWithoutAny) {
    CorkBehaviour* cork = MakeShell();
    // Kept as a raw pointer so the line can still be inspected after the cork's own reference is
    // cleared.
    Engine::LineRenderer* line = cork->_lineRenderer.Get();
    cork->LineSetActive({Engine::Vector3(0, 0, 5), Engine::Vector3(0, 1.5f, 0)});
    EXPECT_TRUE(line->Enabled());
    ASSERT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), Engine::Vector3(0, 0, 5));
    EXPECT_EQ(line->GetPosition(1), Engine::Vector3(0, 1.5f, 0));
    cork->LineSetActive({});
    EXPECT_FALSE(line->Enabled());

    // The line is hidden at this point, so a call that still reached it would show up as enabled.
    cork->_lineRenderer = nullptr;
    cork->LineSetActive({Engine::Vector3(1, 1, 1)});  // no line: nothing happens
    EXPECT_FALSE(line->Enabled());
}

}  // namespace
