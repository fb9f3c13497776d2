/*
 * Moves a capsule through a small room and checks where it stops, which sides it reports touching
 * and which colliders it names. Move works at once and applies just the motion it is given, so the
 * tests supply the downward part themselves and advance no frames. The shared fixture builds the
 * room and the player, and cases reposition the player by writing its transform, which the next
 * Move has to pick up.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "PhysicsTestSupport.h"

using namespace Engine;
using namespace PhysicsTesting;

namespace {

// Sits on the controller's own object, where the controller reports its hits, and keeps the names
// in the order they arrive.
class HitLog : public Component, public IControllerColliderHitHandler {
public:
    std::vector<std::string> names;
    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
        names.push_back(hit.collider->Owner()->Name());
    }
};

// Floor top at y = 0, a wall whose face is at x = 2, a ceiling whose underside is at y = 2.3 over x < 0.
class Capsule : public Testing::EngineFixture {
protected:
    Capsule() {
        Box("floor", {0, -0.5f, 0}, {40, 1, 40});
        Box("wall", {2.5f, 2, 0}, {1, 4, 40});
        Box("ceiling", {-5, 2.8f, 0}, {8, 1, 40});
        auto* o = SceneObject::Create("player");
        o->GetTransform().SetPosition({0, 0, 0});
        cc = o->AddComponent<CharacterController>();
        // Raising the centre by half the height puts the transform at the capsule's feet. With
        // radius 0.5, the wall at x = 2 is touched when the feet reach x = 1.5.
        cc->SetCenter({0, 1, 0});
        cc->SetHeight(2.0f);
        cc->SetRadius(0.5f);
    }
    void Place(Vector3 feet) { cc->GetTransform().SetPosition(feet); }
    Vector3 Feet() const { return cc->GetTransform().Position(); }
    CharacterController* cc;
};

TEST_F(Capsule, FlagsOnGroundAgainstWallUnderCeilingAndCombined) {
    struct Case {
        const char* name;
        Vector3 start, motion;
        CollisionFlags flags;
    } cases[] = {
        {"fall onto floor", {0, 0.5f, 5}, {0, -1, 0}, CollisionFlags::Below},
        {"walk on floor", {0, 0.0f, 5}, {0.2f, -0.1f, 0}, CollisionFlags::Below},
        {"free air", {0, 0.5f, 5}, {0.1f, 0, 0}, CollisionFlags::None},
        {"into wall, airborne", {1.3f, 0.5f, 5}, {0.5f, 0, 0}, CollisionFlags::Sides},
        {"into wall on floor", {1.3f, 0.0f, 5}, {0.5f, -0.1f, 0}, CollisionFlags::Sides | CollisionFlags::Below},
        {"jump under ceiling", {-2, 0.0f, 5}, {0, 0.6f, 0}, CollisionFlags::Above},
        {"jump under ceiling sideways", {-2, 0.0f, 5}, {0.1f, 0.6f, 0}, CollisionFlags::Above},
    };
    // One controller runs through the cases in turn, so flags from an earlier Move must not leak
    // into the next. A jump of 0.6 would lift the head from 2 to 2.6, past the ceiling at 2.3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.start);
        CollisionFlags f = cc->Move(c.motion);
        EXPECT_EQ(static_cast<int>(f), static_cast<int>(c.flags));
        EXPECT_EQ(cc->GetCollisionFlags(), f);
        EXPECT_EQ(cc->IsGrounded(), HasFlag(c.flags, CollisionFlags::Below));
    }
    // the wall stops the capsule short of its face
    Place({1.3f, 0.0f, 5});
    // The full motion would end at 3.3; contact limits it to 1.5.
    cc->Move({2.0f, -0.1f, 0});
    EXPECT_LE(Feet().x, 1.5f + 1e-3f);
    EXPECT_GT(Feet().x, 1.4f);
}

TEST_F(Capsule, SlidesAlongAWall) {
    Place({1.4f, 0.0f, 0});
    // Only 0.1 of the sideways motion fits before contact, while the z part of 1.0 must survive in
    // full.
    cc->Move({1.0f, -0.05f, 1.0f});  // diagonally into the wall
    EXPECT_LE(Feet().x, 1.5f + 1e-3f);
    EXPECT_NEAR(Feet().z, 1.0f, 0.05f);  // the along-wall part survives
    EXPECT_TRUE(HasFlag(cc->GetCollisionFlags(), CollisionFlags::Sides));
    ASSERT_FALSE(cc->LastHits().empty());
}

TEST_F(Capsule, StepsUpLowLedgesButNotHighOnes) {
    Box("step", {0, 0.1f, 3}, {4, 0.2f, 2});    // top at 0.2, face at z = 2
    Box("block", {-8, 0.5f, 3}, {4, 1.0f, 2});  // top at 1.0
    Place({0, 0, 1.3f});
    // The limit of 0.3 lies between the two tops: 0.2 is climbed and 1.0 is not. Five moves of 0.2
    // take z from 1.3 to 2.3, past the step's face at 2; at the block the radius stops the feet at
    // 1.5.
    cc->SetStepOffset(0.3f);
    for (int i = 0; i < 5; ++i) cc->Move({0, -0.05f, 0.2f});
    EXPECT_NEAR(Feet().y, 0.2f, 0.05f);
    EXPECT_GT(Feet().z, 2.0f);
    Place({-8, 0, 1.3f});
    for (int i = 0; i < 5; ++i) cc->Move({0, -0.05f, 0.2f});
    EXPECT_LT(Feet().z, 1.5f + 1e-3f);
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f);
}

TEST_F(Capsule, GroundedOverFramesReportsHitsAndHonoursDirectWrites) {
    auto* hits = cc->Owner()->AddComponent<HitLog>();
    Place({0, 3, 5});
    int frames = 0;
    while (!cc->IsGrounded() && frames < 200) {
        // Each move drops about 0.33, so the fall from 3 takes around ten moves; the limit of 200
        // ends the loop if the ground is missed.
        cc->Move({0, -9.81f * (1.0f / 60.0f) * 2.0f, 0});
        ++frames;
    }
    EXPECT_TRUE(cc->IsGrounded());
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f);
    ASSERT_FALSE(hits->names.empty());
    EXPECT_EQ(hits->names.back(), "floor");
    ASSERT_FALSE(cc->LastHits().empty());
    EXPECT_GT(cc->LastHits().back().normal.y, 0.9f);

    // a teleport by writing the position is honoured by the next move
    Place({10, 5, 10});
    // The result must be 5 - 0.01 = 4.99 at the new place, which shows that the move started from
    // the written position and not from the last landing spot.
    cc->Move({0, -0.01f, 0});
    EXPECT_NEAR(Feet().x, 10.0f, 1e-4f);
    EXPECT_NEAR(Feet().y, 4.99f, 1e-3f);
    EXPECT_FALSE(cc->IsGrounded());

    // queries see the capsule; a disabled controller is skipped and refuses to move
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 20, 10}, {0, -1, 0}, hit, 100.0f));
    EXPECT_EQ(hit.collider.Get(), cc);
    // With the controller disabled, the same ray passes through to the floor, and Move returns no
    // flags and logs a message.
    cc->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({10, 20, 10}, {0, -1, 0}, hit, 100.0f));
    EXPECT_EQ(hit.collider->Owner()->Name(), "floor");
    EXPECT_EQ(cc->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_TRUE(log.Has("inactive character controller"));
}

TEST_F(Capsule, PushesOutOfGeometryAfterATeleport) {
    Place({0, -0.3f, 5});  // feet sunk into the floor
    // The motion points further down, so the rise from -0.3 comes entirely from resolving the
    // overlap, within a single move.
    cc->Move({0, -0.01f, 0});
    EXPECT_GT(Feet().y, -0.05f);
    EXPECT_TRUE(cc->IsGrounded());
}

}  // namespace
