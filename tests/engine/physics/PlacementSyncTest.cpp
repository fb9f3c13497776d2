// Keeping the collision world in step with the transforms: a sync re-reads only the colliders and
// bodies whose transform (or a parent's) changed, and what it re-reads lands where the transform says.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "PhysicsTestSupport.h"

using namespace Engine;
using namespace PhysicsTesting;

namespace {

class PlacementSync : public Testing::EngineFixture {
protected:
    // Placements the syncs compared during `query`.
    template <class Query>
    std::uint64_t Checked(Query&& query) {
        // The counter keeps running, so only the difference around the query counts. Syncs made
        // inside a ray cast are included, which lets the tests measure ordinary queries.
        const std::uint64_t before = PhysicsWorld::Get().PlacementsChecked();
        query();
        return PhysicsWorld::Get().PlacementsChecked() - before;
    }
    static float RayDistance(const Vector3& from, const Vector3& direction) {
        RaycastHit hit;
        // A miss gives -1, which no real hit can return, so it fails the distance checks instead
        // of passing for a near hit.
        return Physics::Raycast(from, direction, hit, 100.0f) ? hit.distance : -1.0f;
    }
};

TEST_F(PlacementSync, OnlyMovedCollidersAreReadAgain) {
    // The first of these stands at x = 0, z = 20, behind the mover on the same ray; finding it
    // instead would give 19.5.
    for (int i = 0; i < 50; ++i) Box("static", {static_cast<float>(i) * 3.0f, 0, 20}, {1, 1, 1});
    auto* mover = Box("mover", {0, 0, 5}, {1, 1, 1});
    auto* rig = SceneObject::Create("rig");
    rig->GetTransform().SetPosition({-10, 0, 0});
    std::vector<BoxCollider*> parts;
    for (int i = 0; i < 3; ++i) {
        parts.push_back(Box("part", {0, 0, 0}, {1, 1, 1}));
        // With false the part keeps its local pose and so jumps to the rig; the next line then
        // stacks the parts at heights 0, 2 and 4.
        parts.back()->GetTransform().SetParent(&rig->GetTransform(), false);
        parts.back()->GetTransform().SetLocalPosition({0, 2.0f * static_cast<float>(i), 0});
    }
    // 50 static boxes, the mover and 3 parts make 54.
    EXPECT_GE(Checked([] { Physics::SyncTransforms(); }), 54u) << "the first sync places everything";

    EXPECT_EQ(Checked([] { Physics::SyncTransforms(); }), 0u) << "nothing moved";
    // Two writes before one sync count once, and the last one wins: 7 - 0.5 = 6.5.
    mover->GetTransform().SetPosition({0, 0, 8});
    mover->GetTransform().SetPosition({0, 0, 7});
    EXPECT_EQ(Checked([&] { EXPECT_NEAR(RayDistance({0, 0, 0}, {0, 0, 1}), 6.5f, 1e-3f); }), 1u);
    rig->GetTransform().SetPosition({-10, 0, 10});
    EXPECT_EQ(Checked([&] {
                  // Height 4 is the third part, now at z = 10, so its face is at 9.5. The rig has
                  // no collider of its own and adds nothing to the count of 3.
                  EXPECT_NEAR(RayDistance({-10, 4, 0}, {0, 0, 1}), 9.5f, 1e-3f);
              }),
              3u)
        << "a parent's move re-reads its children";
    // With true the part keeps its world placement at (-10, 2, 10), and the rig's next move must
    // no longer carry it along.
    parts[1]->GetTransform().SetParent(nullptr, true);
    rig->GetTransform().SetPosition({-10, 0, 0});
    // Still three: the two parts left on the rig and the detached one, which is read again for its
    // change of parent although it stayed in place.
    EXPECT_EQ(Checked([&] {
                  EXPECT_NEAR(RayDistance({-10, 2, 0}, {0, 0, 1}), 9.5f, 1e-3f) << "left the rig where it was";
                  EXPECT_NEAR(RayDistance({-10, 4, -5}, {0, 0, 1}), 4.5f, 1e-3f);
              }),
              3u);
    rig->GetTransform().SetLocalScale({1, 1, 3});
    // The first part is now 3 deep, so its face is at z = -1.5, which is 3.5 from the start at -5.
    EXPECT_NEAR(RayDistance({-10, 0, -5}, {0, 0, 1}), 3.5f, 1e-3f) << "a parent's scale reshapes its children";
}

TEST_F(PlacementSync, BodiesAndWhatFollowsThemStayInStepAcrossSteps) {
    Box("ground", {0, -0.5f, 0}, {40, 1, 40});
    // A row at z = 15, clear of the falling crate, there to be left out of the later count.
    for (int i = 0; i < 20; ++i) Box("static", {static_cast<float>(i) * 3.0f - 30.0f, 0.5f, 15}, {1, 1, 1});
    auto* crate = Box("crate", {0, 3, 0}, {1, 1, 1});
    auto* body = crate->Owner()->AddComponent<Rigidbody>();
    auto* flag = Box("flag", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, 0, true);
    flag->GetTransform().SetParent(&crate->GetTransform(), false);
    flag->GetTransform().SetLocalPosition({0, 2, 0});
    Frames(90);
    ASSERT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.05f) << "landed";
    // Taken from the height actually reached, because the crate may settle slightly off 0.5 and
    // the probe sphere is only 0.05 in radius.
    const float top = crate->GetTransform().Position().y + 2.0f;
    std::vector<Collider*> found = Physics::OverlapSphere({0, top, 0}, 0.05f);
    EXPECT_EQ(found, (std::vector<Collider*>{flag})) << "the trigger rode down with the body";
    // Calls the world directly, without the frame loop, so that nothing but this one step is
    // counted. The ground and the 20 static boxes must not add to it.
    EXPECT_EQ(Checked([] { PhysicsWorld::Get().Step(1.0f / 50.0f); }), 2u)
        << "a step re-reads the body and the trigger on it, not the boxes";
    // Kinematic, so the crate stays where the next line puts it. The flag rides along to 0.5 + 2 =
    // 2.5, and the overlap query sees that without a step.
    body->SetIsKinematic(true);
    crate->GetTransform().SetPosition({5, 0.5f, 0});
    EXPECT_EQ(Physics::OverlapSphere({5, 2.5f, 0}, 0.05f), (std::vector<Collider*>{flag}));
}

}  // namespace

namespace {
using ColliderBounds = Testing::EngineFixture;
// Compares axis by axis with a small tolerance, since turning a box leaves rounding errors that
// exact equality would reject.
void ExpectBounds(const Bounds& b, const Vector3& center, const Vector3& extents) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b.center[i], center[i], 1e-4f) << "centre " << b.center.ToString();
        EXPECT_NEAR(b.extents[i], extents[i], 1e-4f) << "extents " << b.extents.ToString();
    }
}
}  // namespace

// Bounds are kept between reads; each step changes one thing they depend on, read right after.
TEST_F(ColliderBounds, FollowTheTransformItsParentsAndTheShape) {
    auto& parent = SceneObject::Create("parent")->GetTransform();
    parent.SetPosition({10, 0, 0});
    BoxCollider* box = Box("box", {0, 0, 0}, {2, 2, 2});
    box->GetTransform().SetParent(&parent, false);
    // The rows build on one another: each starts from what the earlier ones left, so the expected
    // numbers hold only in this order.
    struct Step {
        const char* what;
        // Lambdas without captures convert to this plain function pointer, so the objects have to
        // come in as arguments.
        void (*run)(Transform& parent, BoxCollider& box);
        Vector3 center, extents;  // extents zero and centre zero: no bounds (disabled)
    } steps[] = {
        {"placed", [](Transform&, BoxCollider&) {}, {10, 0, 0}, {1, 1, 1}},
        {"parent moves",
         [](Transform& p, BoxCollider&) {
             p.SetPosition({10, 5, 0});
         },
         {10, 5, 0},
         {1, 1, 1}},
        {"parent scales",
         [](Transform& p, BoxCollider&) {
             p.SetLocalScale({2, 1, 1});
         },
         {10, 5, 0},
         {2, 1, 1}},
        {"centre",
         [](Transform&, BoxCollider& b) {
             // The parent's x scale of 2 applies to the offset as well: 10 + 1 * 2 = 12.
             b.SetCenter({1, 0, 0});
         },
         {12, 5, 0},
         {2, 1, 1}},
        {"size",
         [](Transform&, BoxCollider& b) {
             // Half of the new size is (1, 2, 1), and the parent's scale doubles x, giving (2, 2,
             // 1).
             b.SetSize({2, 4, 2});
         },
         {12, 5, 0},
         {2, 2, 1}},
        {"own turn",
         [](Transform&, BoxCollider& b) { b.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0)); },
         {10, 5, -1},
         {1, 2, 2}},
        {"disabled", [](Transform&, BoxCollider& b) { b.SetEnabled(false); }, {0, 0, 0}, {0, 0, 0}},
        {"enabled again", [](Transform&, BoxCollider& b) { b.SetEnabled(true); }, {10, 5, -1}, {1, 2, 2}},
        {"made a root keeping its world placement",
         [](Transform&, BoxCollider& b) { b.GetTransform().SetParent(nullptr, true); },
         {10, 5, -2},
         {1, 2, 2}},
        {"old parent moves",
         [](Transform& p, BoxCollider&) {
             p.SetPosition({0, 0, 0});
         },
         {10, 5, -2},
         {1, 2, 2}},
    };
    // The quarter turn points the box's own x axis along -z. The centre offset of 1 then escapes
    // the parent's x scale and lands at -1, while the doubled width now lies along z. Made a root,
    // the box has that scale as its own, applied before the turn, so the offset becomes -2.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run(parent, *box);
        ExpectBounds(box->GetBounds(), step.center, step.extents);
    }
}
