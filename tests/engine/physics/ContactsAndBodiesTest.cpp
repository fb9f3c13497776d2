/*
 * Runs physics through the engine's frame loop and checks how bodies move and which contact
 * callbacks they raise. A Recorder sits on the same object as a collider and turns its callbacks
 * into strings, so comparing the whole list catches a missing, doubled or misordered event. The
 * tests change transforms, velocities and forces between steps and look at the result after the
 * next ones.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "PhysicsTestSupport.h"

using namespace Engine;
using namespace PhysicsTesting;

namespace {

class Recorder : public Component, public ICollisionHandler {
public:
    std::vector<std::string> events;
    // Filled on enter only, so its indexes stop matching those of events once an exit or a trigger
    // event is recorded.
    std::vector<Collision> collisions;
    void OnCollisionEnter(const Collision& c) override {
        events.push_back("enter " + c.collider->Owner()->Name());
        collisions.push_back(c);
    }
    void OnCollisionExit(const Collision& c) override { events.push_back("exit " + c.collider->Owner()->Name()); }
    void OnTriggerEnter(Collider& other) override { events.push_back("tenter " + other.Owner()->Name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("texit " + other.Owner()->Name()); }
};

class Contacts : public Testing::EngineFixture {
protected:
    // The frame length equals the fixed step, so n counts physics steps.
    void Steps(int n) { Frames(n, runtime->Time().fixedDeltaTime); }
};

TEST_F(Contacts, TriggerEnterAndLeaveAcrossSteps) {
    auto* zone = Box("zone", {0, 0, 0}, {2, 2, 2}, 0, true);
    auto* zoneRec = zone->Owner()->AddComponent<Recorder>();
    auto* ball = Sphere("ball", {-5, 0, 0}, 0.25f);
    auto* body = ball->Owner()->AddComponent<Rigidbody>();
    // Kinematic keeps gravity from moving the ball, so it is only where the test puts it.
    body->SetIsKinematic(true);
    auto* ballRec = ball->Owner()->AddComponent<Recorder>();
    // a static collider inside the zone never triggers it (neither side moves under physics)
    Box("rock", {0, 0, 0}, {0.5f, 0.5f, 0.5f});

    Steps(1);
    EXPECT_TRUE(zoneRec->events.empty());
    ball->GetTransform().SetPosition({0, 0, 0});
    Steps(1);
    // The exact list also shows that the rock, which lies wholly inside the zone, raised nothing.
    EXPECT_EQ(zoneRec->events, (std::vector<std::string>{"tenter ball"}));
    EXPECT_EQ(ballRec->events, (std::vector<std::string>{"tenter zone"}));
    Steps(3);  // staying inside raises nothing more
    EXPECT_EQ(zoneRec->events.size(), 1u);
    body->MovePosition({5, 0, 0});
    Steps(1);
    EXPECT_EQ(zoneRec->events, (std::vector<std::string>{"tenter ball", "texit ball"}));
    EXPECT_EQ(ball->GetTransform().Position(), Vector3(5, 0, 0));

    // the layer matrix filters triggers
    Physics::IgnoreLayerCollision(0, 7);
    // The ball goes back to the zone's centre, but on layer 7 its pair with layer 0 is ignored, so
    // the count stays at 2.
    ball->Owner()->SetLayer(7);
    ball->GetTransform().SetPosition({0, 0, 0});
    Steps(1);
    EXPECT_EQ(zoneRec->events.size(), 2u);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 0));
}

TEST_F(Contacts, FallingBodyLandsAndReportsCollision) {
    auto* ground = Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    auto* groundRec = ground->Owner()->AddComponent<Recorder>();
    auto* crate = Box("crate", {0, 3, 0}, {1, 1, 1});
    auto* body = crate->Owner()->AddComponent<Rigidbody>();
    auto* crateRec = crate->Owner()->AddComponent<Recorder>();
    EXPECT_EQ(crate->AttachedRigidbody(), body);

    Steps(120);
    // The ground's top is at -0.5 + 0.5 = 0, so a crate one unit high rests with its centre at
    // 0.5.
    EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(body->Velocity().y, 0.0f, 0.05f);
    ASSERT_EQ(crateRec->events, (std::vector<std::string>{"enter ground"}));
    ASSERT_EQ(groundRec->events, (std::vector<std::string>{"enter crate"}));
    ASSERT_FALSE(crateRec->collisions[0].contacts.empty());
    EXPECT_GT(crateRec->collisions[0].contacts[0].normal.y, 0.9f);  // from the ground towards the crate

    // a velocity change ignoring mass throws it up; it leaves the ground
    body->SetMass(50.0f);
    // Treated as an impulse, 5 on mass 50 would give only 0.1 units per second, too little to pass
    // 0.6 in three steps.
    body->AddForce({0, 5, 0}, ForceMode::VelocityChange);
    Steps(3);
    EXPECT_GT(crate->GetTransform().Position().y, 0.6f);
    EXPECT_EQ(crateRec->events.back(), "exit ground");
}

TEST_F(Contacts, GravityFlagDragKinematicAndTransformWrites) {
    auto* a = Sphere("a", {0, 10, 0}, 0.5f);
    auto* ra = a->Owner()->AddComponent<Rigidbody>();
    auto* b = Sphere("b", {5, 10, 0}, 0.5f);
    auto* rb = b->Owner()->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({1, 0, 0});
    rb->SetDrag(1.0f);
    auto* k = Sphere("k", {10, 10, 0}, 0.5f);
    auto* rk = k->Owner()->AddComponent<Rigidbody>();
    rk->SetIsKinematic(true);
    Physics::SetGravity({0, -10, 0});
    float dt = runtime->Time().fixedDeltaTime;
    Steps(50);  // one second
    EXPECT_NEAR(a->GetTransform().Position().y, 10.0f - 0.5f * 10.0f, 0.2f);
    EXPECT_NEAR(ra->Velocity().y, -10.0f, 0.05f);
    EXPECT_NEAR(b->GetTransform().Position().y, 10.0f, 1e-4f);
    // Drag scales the velocity by 1 - drag * dt in each step: 0.98 to the 50th is about 0.364. The
    // continuous decay exp(-1), about 0.368, would miss the tolerance.
    EXPECT_NEAR(rb->Velocity().x, std::pow(1.0f - dt, 50.0f), 1e-3f);
    EXPECT_EQ(k->GetTransform().Position(), Vector3(10, 10, 0));

    // writing the transform teleports the body and keeps its velocity
    a->GetTransform().SetPosition({0, 100, 0});
    Steps(1);
    // One step takes the kept speed from -10 to -10.2, a drop of 0.204. Had the teleport cleared
    // the velocity, the drop would be only 0.004.
    EXPECT_NEAR(a->GetTransform().Position().y, 100.0f - 10.2f * dt, 0.01f);
    // force at a point off the centre spins the body
    ra->SetAngularVelocity({0, 0, 0});
    ra->AddForceAtPosition({0, 0, 10}, a->GetTransform().Position() + Vector3(1, 0, 0));
    Steps(1);
    // An arm along +x crossed with a force along +z gives a torque along -y, hence the absolute
    // value.
    EXPECT_GT(std::fabs(ra->AngularVelocity().y), 0.1f);
    // no collisions when detection is off
    rk->SetDetectCollisions(false);
    RaycastHit hit;
    // The ray passes straight through k at y = 10, so turning detection off hides the collider
    // from queries too.
    EXPECT_FALSE(Physics::Raycast({10, 20, 0}, {0, -1, 0}, hit, 30.0f));
}

}  // namespace
