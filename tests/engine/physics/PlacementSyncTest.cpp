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
        const std::uint64_t before = PhysicsWorld::Get().PlacementsChecked();
        query();
        return PhysicsWorld::Get().PlacementsChecked() - before;
    }
    static float RayDistance(const Vector3& from, const Vector3& direction) {
        RaycastHit hit;
        return Physics::Raycast(from, direction, hit, 100.0f) ? hit.distance : -1.0f;
    }
};

TEST_F(PlacementSync, OnlyMovedCollidersAreReadAgain) {
    for (int i = 0; i < 50; ++i) Box("static", {static_cast<float>(i) * 3.0f, 0, 20}, {1, 1, 1});
    auto* mover = Box("mover", {0, 0, 5}, {1, 1, 1});
    auto* rig = SceneObject::Create("rig");
    rig->GetTransform().SetPosition({-10, 0, 0});
    std::vector<BoxCollider*> parts;
    for (int i = 0; i < 3; ++i) {
        parts.push_back(Box("part", {0, 0, 0}, {1, 1, 1}));
        parts.back()->GetTransform().SetParent(&rig->GetTransform(), false);
        parts.back()->GetTransform().SetLocalPosition({0, 2.0f * static_cast<float>(i), 0});
    }
    EXPECT_GE(Checked([] { Physics::SyncTransforms(); }), 54u) << "the first sync places everything";

    EXPECT_EQ(Checked([] { Physics::SyncTransforms(); }), 0u) << "nothing moved";
    mover->GetTransform().SetPosition({0, 0, 8});
    mover->GetTransform().SetPosition({0, 0, 7});
    EXPECT_EQ(Checked([&] { EXPECT_NEAR(RayDistance({0, 0, 0}, {0, 0, 1}), 6.5f, 1e-3f); }), 1u);
    rig->GetTransform().SetPosition({-10, 0, 10});
    EXPECT_EQ(Checked([&] {
                  EXPECT_NEAR(RayDistance({-10, 4, 0}, {0, 0, 1}), 9.5f, 1e-3f);
              }),
              3u)
        << "a parent's move re-reads its children";
    parts[1]->GetTransform().SetParent(nullptr, true);
    rig->GetTransform().SetPosition({-10, 0, 0});
    EXPECT_EQ(Checked([&] {
                  EXPECT_NEAR(RayDistance({-10, 2, 0}, {0, 0, 1}), 9.5f, 1e-3f) << "left the rig where it was";
                  EXPECT_NEAR(RayDistance({-10, 4, -5}, {0, 0, 1}), 4.5f, 1e-3f);
              }),
              3u);
    rig->GetTransform().SetLocalScale({1, 1, 3});
    EXPECT_NEAR(RayDistance({-10, 0, -5}, {0, 0, 1}), 3.5f, 1e-3f) << "a parent's scale reshapes its children";
}

TEST_F(PlacementSync, BodiesAndWhatFollowsThemStayInStepAcrossSteps) {
    Box("ground", {0, -0.5f, 0}, {40, 1, 40});
    for (int i = 0; i < 20; ++i) Box("static", {static_cast<float>(i) * 3.0f - 30.0f, 0.5f, 15}, {1, 1, 1});
    auto* crate = Box("crate", {0, 3, 0}, {1, 1, 1});
    auto* body = crate->Owner()->AddComponent<Rigidbody>();
    auto* flag = Box("flag", {0, 0, 0}, {0.2f, 0.2f, 0.2f}, 0, true);
    flag->GetTransform().SetParent(&crate->GetTransform(), false);
    flag->GetTransform().SetLocalPosition({0, 2, 0});
    Frames(90);
    ASSERT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.05f) << "landed";
    const float top = crate->GetTransform().Position().y + 2.0f;
    std::vector<Collider*> found = Physics::OverlapSphere({0, top, 0}, 0.05f);
    EXPECT_EQ(found, (std::vector<Collider*>{flag})) << "the trigger rode down with the body";
    EXPECT_EQ(Checked([] { PhysicsWorld::Get().Step(1.0f / 50.0f); }), 2u)
        << "a step re-reads the body and the trigger on it, not the boxes";
    body->SetIsKinematic(true);
    crate->GetTransform().SetPosition({5, 0.5f, 0});
    EXPECT_EQ(Physics::OverlapSphere({5, 2.5f, 0}, 0.05f), (std::vector<Collider*>{flag}));
}

}  // namespace
