/*
 * Checks the Physics queries (rays, sphere casts and overlaps) against small scenes whose
 * distances can be worked out by hand. Scenes are built with Box and Sphere or from components
 * directly, and queries run straight afterwards with no physics step between, so each query has to
 * see the current transforms and enabled states itself. Later tests cover bounds, closest points,
 * terrain and mesh colliders. Rejected input is checked through the fixture's log as well as the
 * return value.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TerrainCollider.h"
#include "PhysicsTestSupport.h"

using namespace Engine;
using namespace PhysicsTesting;

namespace {

class PhysicsQueries : public Testing::EngineFixture {};

// A row of obstacles along +x: solid walls at x=5 (layer 9) and x=10 (layer 10), a trigger at x=3.
struct Row {
    // The walls are one unit thick, so the faces towards the origin are at x = 4.5 for near, 9.5
    // for far and 2.5 for the trigger.
    BoxCollider* near;
    BoxCollider* far;
    BoxCollider* trigger;
    // Creates the scene objects at once, so a Row has to be made inside a test body, after the
    // fixture is set up. It holds plain pointers and destroys nothing itself.
    Row() {
        near = Box("near", {5, 0, 0}, {1, 4, 4}, 9);
        far = Box("far", {10, 0, 0}, {1, 4, 4}, 10);
        // Created last although it is the closest, so a result in creation order would differ from
        // one sorted by distance.
        trigger = Box("zone", {3, 0, 0}, {1, 4, 4}, 9, true);
    }
};

TEST_F(PhysicsQueries, RaycastNearestHonoursMasksAndTriggerHandling) {
    Row row;
    struct Case {
        // One bit per layer. 3584 is 512 + 1024 + 2048, that is layers 9, 10 and 11, so it covers
        // both walls; 1 << 0 selects layer 0, where a Row has nothing.
        int mask;
        QueryTriggerInteraction q;
        // Matters only with UseGlobal. The Ignore row on all layers sets it to true and the
        // Collide row on all layers to false, to show that an explicit choice wins over the global
        // one.
        bool globalHitsTriggers;
        const char* expected;  // nullptr: no hit
    } cases[] = {
        {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true, "zone"},
        {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, false, "near"},
        {Physics::AllLayers, QueryTriggerInteraction::Ignore, true, "near"},
        {Physics::AllLayers, QueryTriggerInteraction::Collide, false, "zone"},
        {1 << 10, QueryTriggerInteraction::Collide, true, "far"},
        {3584, QueryTriggerInteraction::Ignore, true, "near"},
        {1 << 0, QueryTriggerInteraction::Collide, true, nullptr},
    };
    for (const Case& c : cases) {
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        bool found = Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f, c.mask, c.q);
        SCOPED_TRACE(std::to_string(c.mask) + " " + std::to_string(static_cast<int>(c.q)));
        if (!c.expected) {
            EXPECT_FALSE(found);
            // hit is new for each case, so this shows that a miss does not fill it in.
            EXPECT_FALSE(hit);
            continue;
        }
        // Has to stop the test on a miss, because the next lines go through hit.collider.
        ASSERT_TRUE(found);
        EXPECT_EQ(hit.collider->Owner()->Name(), c.expected);
        EXPECT_EQ(hit.transform.Get(), &hit.collider->GetTransform());
    }
}

TEST_F(PhysicsQueries, RaycastHitRecordAndDistanceLimit) {
    Row row;
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast({0, 0, 0}, {2, 0, 0}, hit, 100.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    // The direction has length 2, yet the distance is in world units: 4.5 to the wall's face, not
    // 2.25 multiples of the direction.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    // A limit of 4 ends the ray half a unit before the wall's face.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 4.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    // a ray starting inside a collider does not report it
    ASSERT_TRUE(
        Physics::Raycast({5, 0, 0}, {1, 0, 0}, hit, 100.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    // The origin is the centre of near, so the first collider reported is far, whose face is 4.5
    // units further on.
    EXPECT_EQ(hit.collider.Get(), row.far);
    // a zero direction and a non-finite origin find nothing
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({NAN, 0, 0}, {1, 0, 0}, hit));
    EXPECT_TRUE(log.Has("must be finite"));
}

TEST_F(PhysicsQueries, AllResultsSortedByDistanceThenInstanceId) {
    Row row;
    // two boxes at the same distance: the older one (lower instance id) first
    auto* twinA = Box("twinA", {20, 0, 0}, {1, 1, 1});
    auto* twinB = Box("twinB", {20, 0, 0}, {1, 1, 1});
    // Collide lets the trigger in whatever the global setting is, so zone at 2.5 leads the list.
    auto hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 100.0f, Physics::AllLayers, QueryTriggerInteraction::Collide);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.collider->Owner()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"zone", "near", "far", "twinA", "twinB"}));
    // The tie order above relies on ids growing in order of creation; this checks that premise.
    ASSERT_LT(twinA->GetInstanceID(), twinB->GetInstanceID());

    auto spheres =
        Physics::SphereCastAll({0, 0, 0}, 0.5f, {1, 0, 0}, 100.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore);
    names.clear();
    for (auto& h : spheres) names.push_back(h.collider->Owner()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"near", "far", "twinA", "twinB"}));
    // Neighbouring pairs are enough to prove the order. The twins are equally far away, so the
    // comparison has to allow equality.
    for (size_t i = 1; i < spheres.size(); ++i) EXPECT_LE(spheres[i - 1].distance, spheres[i].distance);
}

TEST_F(PhysicsQueries, SphereCastFindsWhatARayMissesAndSkipsStartOverlaps) {
    // Spans z from 0.3 to 0.5, so a ray along z = 0 passes 0.3 beside it while a sphere of radius
    // 0.5 catches it.
    Box("post", {5, 0, 0.4f}, {0.2f, 2, 0.2f});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 10.0f));
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, hit, 10.0f));
    EXPECT_EQ(hit.collider->Owner()->Name(), "post");
    // The sphere meets the post's edge at x = 4.9, z = 0.3. Its centre is then sqrt(0.25 - 0.09) =
    // 0.4 short of that edge, at a distance of about 4.5, within these loose limits.
    EXPECT_GT(hit.distance, 3.5f);
    EXPECT_LT(hit.distance, 5.0f);
    // starting inside a collider does not report it
    EXPECT_FALSE(Physics::SphereCast({5, 0, 0.4f}, 0.3f, {0, 1, 0}, hit, 10.0f));
    std::array<RaycastHit, 1> one;
    // The result is the number of entries written to the caller's buffer, here the single post.
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.5f, {1, 0, 0}, one, 10.0f), 1);
    // the caller's own collider can be left out
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, hit, 10.0f));
    Collider* post = hit.collider.Get();
    // The last argument names a collider to leave out. The post is the only one in the scene, so
    // nothing remains.
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.5f, {1, 0, 0}, one, 10.0f, Physics::AllLayers,
                                          QueryTriggerInteraction::UseGlobal, post),
              0);
    EXPECT_TRUE(Physics::SphereCastAll({0, 0, 0}, 0.5f, {1, 0, 0}, 10.0f, Physics::AllLayers,
                                       QueryTriggerInteraction::UseGlobal, post)
                    .empty());
}

TEST_F(PhysicsQueries, OverlapsWithRotationMasksCapsAndIgnore) {
    // a long thin box rotated 45 degrees about y reaches (2, 0, 2) only when rotated
    auto* a = Box("a", {0, 0, 0}, {1, 1, 1});
    auto* b = Box("b", {2, 0, 2}, {0.5f, 0.5f, 0.5f}, 4);
    auto* t = Box("t", {0, 0, 2}, {0.5f, 0.5f, 0.5f}, 0, true);
    // Half extents, so the box reaches 3 along its long axis. Box b is centred sqrt(8), about
    // 2.83, along the diagonal and is met only after the turn, while t lies about 1.41 beside that
    // diagonal and is missed both times.
    Vector3 half{3.0f, 0.2f, 0.2f};
    auto straight = Physics::OverlapBox({0, 0, 0}, half);
    auto turned = Physics::OverlapBox({0, 0, 0}, half, Quaternion::Euler(0, -45, 0));
    EXPECT_EQ(straight, (std::vector<Collider*>{a}));
    // The lists are compared in order: a, b and t come back in the order they were created.
    EXPECT_EQ(turned, (std::vector<Collider*>{a, b}));
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, half, Quaternion::Euler(0, -45, 0), Physics::AllLayers,
                                  QueryTriggerInteraction::UseGlobal, a),
              (std::vector<Collider*>{b}));

    auto all = Physics::OverlapSphere({0, 0, 1}, 5.0f);
    EXPECT_EQ(all, (std::vector<Collider*>{a, b, t}));
    // The mask takes away only layer 4, which drops b; Ignore then drops the trigger t.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 1}, 5.0f, ~(1 << 4), QueryTriggerInteraction::Ignore),
              (std::vector<Collider*>{a}));
    std::array<Collider*, 2> cap{};
    // Three colliders match but the buffer has two slots, so the first two in the same order are
    // kept and the count is what was written, not what was found.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 1}, 5.0f, cap), 2);
    EXPECT_EQ(cap[0], a);
    EXPECT_EQ(cap[1], b);

    // a vertical capsule beside box b touches it only when long enough
    EXPECT_TRUE(Physics::OverlapCapsule({2, 1, 2}, {2, 3, 2}, 0.2f).empty());
    EXPECT_EQ(Physics::OverlapCapsule({2, -1, 2}, {2, 3, 2}, 0.2f), (std::vector<Collider*>{b}));
}

TEST_F(PhysicsQueries, CollidersFollowTransformsAndDisabledOnesVanish) {
    auto* box = Box("mover", {5, 0, 0}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 20.0f));
    box->GetTransform().SetPosition({8, 0, 0});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 20.0f));
    // No step or sync was asked for after the move: the cast picks it up by itself, and 8 - 0.5
    // gives 7.5.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    box->GetTransform().SetLocalScale({3, 1, 1});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 20.0f));
    // Scaling x by 3 makes the box 3 wide, so its face moves to 8 - 1.5 = 6.5.
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 20.0f));
    // A disabled collider still answers, with bounds of zero size.
    EXPECT_EQ(box->GetBounds().Size(), Vector3::Zero());
    box->SetEnabled(true);
    box->Owner()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 20.0f));
    box->Owner()->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 20.0f));
    // a copy collides on its own; destroying the original leaves the copy
    SceneObject* copy = runtime->Instantiate(*box->Owner(), {12, 0, 0}, Quaternion::Identity());
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 20.0f).size(), 2u);
    // box must not be used after this; the rest of the test goes through copy.
    runtime->DestroyImmediate(box->Owner());
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 20.0f));
    EXPECT_EQ(hit.collider->Owner(), copy);
    runtime->DestroyImmediate(copy);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 20.0f));
}

TEST_F(PhysicsQueries, BoundsAndClosestPoint) {
    auto* box = Box("box", {1, 2, 3}, {2, 2, 2});
    box->SetCenter({1, 0, 0});
    // The centre is local to the object, so (1, 0, 0) is added to the position (1, 2, 3) and the
    // box spans x from 1 to 3.
    EXPECT_EQ(box->GetBounds().center, Vector3(2, 2, 3));
    EXPECT_EQ(box->ClosestPoint({2, 2, 3}), Vector3(2, 2, 3));  // inside returns itself
    EXPECT_EQ(box->ClosestPoint({10, 2, 3}), Vector3(3, 2, 3));
    box->GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
    // Bounds stay aligned to the world axes. A half size of 1 turned by 45 degrees reaches cos 45
    // + sin 45 = sqrt(2) along x.
    EXPECT_NEAR(box->GetBounds().extents.x, std::sqrt(2.0f), 1e-4f);

    auto* s = Sphere("s", {0, 0, 0}, 1.0f);
    EXPECT_EQ(s->ClosestPoint({0, 5, 0}), Vector3(0, 1, 0));
    auto* capObj = SceneObject::Create("cap");
    auto* cap = capObj->AddComponent<CapsuleCollider>();
    cap->SetRadius(0.5f);
    cap->SetHeight(3.0f);
    // The height counts the round ends: 3 / 2 puts the tip at 1.5, not at 1.5 plus the radius.
    EXPECT_EQ(cap->ClosestPoint({0, 10, 0}), Vector3(0, 1.5f, 0));
    EXPECT_EQ(cap->GetBounds().Size(), Vector3(1, 3, 1));
    EXPECT_EQ(cap->AttachedRigidbody(), nullptr);
    EXPECT_EQ(capObj->GetComponents<Collider>().size(), 1u);
}

TEST_F(PhysicsQueries, MeshAndTerrainAreHit) {
    auto* groundObj = SceneObject::Create("terrain");
    groundObj->GetTransform().SetPosition({-10, 0, -10});
    auto* terrain = groundObj->AddComponent<TerrainCollider>();
    std::vector<float> heights(5 * 5, 1.0f);
    // The terrain's corner is at (-10, -10) and five samples over 20 units are 5 apart, so column
    // 2 and row 2 land at -10 + 10 = 0.
    heights[2 * 5 + 2] = 3.0f;  // a bump in the middle at (0, 3, 0)
    ASSERT_TRUE(terrain->SetHeights(5, 5, heights, 20.0f, 20.0f));
    // One sample along a side is refused. The earlier heights have to survive this, since the rays
    // below still find the bump.
    EXPECT_FALSE(terrain->SetHeights(1, 5, heights, 20.0f, 20.0f));
    EXPECT_TRUE(log.Has("Terrain collider needs"));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100.0f));
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);
    // The middle of the corner cell, whose four samples are all 1, so the bump has no influence
    // here.
    ASSERT_TRUE(Physics::Raycast({-7.5f, 10, -7.5f}, {0, -1, 0}, hit, 100.0f));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    EXPECT_NEAR(terrain->SampleHeight({-7.5f, 0, -7.5f}), 1.0f, 1e-4f);

    auto* meshObj = SceneObject::Create("ramp");
    meshObj->GetTransform().SetPosition({0, 5, 0});
    auto* mesh = meshObj->AddComponent<MeshCollider>();
    // Two triangles form a 2 by 2 square at local y = 0. Both are wound the same way, facing up
    // towards the ray, and at a height of 5 the square is met before the bump at 3.
    mesh->SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 2, 1, 0, 3, 2});
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100.0f));
    EXPECT_EQ(hit.collider.Get(), mesh);
    EXPECT_NEAR(hit.point.y, 5.0f, 1e-3f);
    // Index 7 points past the single vertex, which has to be reported in the log.
    mesh->SetMesh({{0, 0, 0}}, {0, 0, 7});
    EXPECT_TRUE(log.Has("out of range"));
}

}  // namespace
