/*
 * Lays out small worlds from box slabs, then queries the navigation mesh directly and walks agents
 * over it frame by frame. The slabs supply both collider and navigation source, and queries made
 * straight after one is added or destroyed already reflect the change. Direct queries answer at
 * once, while an agent's path request is resolved over later frames, so the agent tests advance
 * time before they look at the result. Positions carry tolerances because the mesh is built from
 * cells and only approximates the boxes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// An area's mask is one bit shifted by its number: 1 << 3 = 8.
constexpr int kBoatingArea = 3;  // mask 8

// Takes full sizes, not half extents: a centre at y = -0.5 with height 1 puts the top at y = 0,
// where the tests expect the walkable surface. Without a scene argument the object goes into the
// active scene.
SceneObject* Slab(const char* name, Vector3 centre, Vector3 size, int area = NavMesh::WalkableArea,
                  Scene* scene = nullptr) {
    auto* o = scene ? SceneObject::Create(name, scene) : SceneObject::Create(name);
    o->GetTransform().SetPosition(centre);
    o->AddComponent<BoxCollider>()->SetSize(size);
    o->AddComponent<NavMeshSource>()->SetArea(area);
    return o;
}

float PathLength(const NavMeshPath& p) {
    float d = 0;
    // Starting at 1 makes an empty or single-corner path measure 0, with no subtraction from an
    // unsigned size.
    for (size_t i = 1; i < p.Corners().size(); ++i) d += Vector3::Distance(p.Corners()[i - 1], p.Corners()[i]);
    return d;
}

class Navigation : public Testing::EngineFixture {};

TEST_F(Navigation, SamplePositionHonoursDistanceAndAreaMask) {
    Slab("ground", {0, -0.5f, 0}, {20, 1, 20});
    // The ground covers x -10 to 10 and the water 20 to 40. Each centre is 20 away from the other
    // slab, beyond the radius of 10, so the misses with a large radius come from the area mask.
    Slab("water", {30, -0.5f, 0}, {20, 1, 20}, kBoatingArea);
    struct Case {
        Vector3 at;
        float radius;
        int mask;
        bool found;
        int hitMask;
    } cases[] = {
        {{0, 1, 0}, 10, 1, true, 1},   {{0, 1, 0}, 0.5f, 1, false, 0},  // 1 above the surface, radius too small
        {{30, 0, 0}, 10, 1, false, 0},                                  // only boating water nearby
        {{30, 0, 0}, 10, 8, true, 8},  {{30, 0, 0}, 10, NavMesh::AllAreas, true, 8},
        {{0, 0, 0}, 10, 8, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.ToString() + " mask " + std::to_string(c.mask));
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.at, hit, c.radius, c.mask), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (c.found) {
            EXPECT_EQ(hit.mask, c.hitMask);
            EXPECT_NEAR(hit.position.y, 0.0f, 0.25f);
            EXPECT_LE(hit.distance, c.radius);
        }
    }
    NavMeshHit hit;
    // Infinite input is refused with a log message instead of being searched for.
    EXPECT_FALSE(NavMesh::SamplePosition({INFINITY, INFINITY, INFINITY}, hit, 10, -1));
    EXPECT_TRUE(log.Has("must be finite"));
}

TEST_F(Navigation, PathGoesAroundAnObstacleAndReportsStatus) {
    Slab("ground", {0, -0.5f, 0}, {30, 1, 30});
    Slab("wall", {0, 1.5f, 0}, {2, 3, 16}, NavMesh::NotWalkableArea);  // from z -8 to 8
    Slab("islet", {40, -0.5f, 0}, {6, 1, 6});                          // not connected
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    // Start, at least one turn and end; two corners would mean a straight line through the wall.
    ASSERT_GE(path.Corners().size(), 3u);
    EXPECT_NEAR(path.Corners().front().x, -5.0f, 0.3f);
    EXPECT_NEAR(path.Corners().back().x, 5.0f, 0.3f);
    // The shortest detour passes a wall end at z = 8 or -8: two legs of sqrt(25 + 64) = 9.43 make
    // 18.87, less 0.5 for the tolerance at the ends. The straight distance is just 10.
    EXPECT_GT(PathLength(path), 2.0f * std::sqrt(25.0f + 64.0f) - 0.5f);
    for (const Vector3& c : path.Corners()) EXPECT_FALSE(std::fabs(c.x) < 1.0f && std::fabs(c.z) < 8.0f);

    // nothing walkable inside the wall
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
    // the surface ray is blocked by the wall
    EXPECT_TRUE(NavMesh::Raycast({-5, 0, 0}, {5, 0, 0}, hit, NavMesh::AllAreas));
    // A true result means the ray was blocked, with the hit short of the wall's face at x = -1.
    // The next ray runs at z = 10, past the wall's end at 8, and returns false.
    EXPECT_LT(hit.position.x, -1.0f);
    EXPECT_FALSE(NavMesh::Raycast({-5, 0, 10}, {5, 0, 10}, hit, NavMesh::AllAreas));

    // The islet has mesh at the target but no link to the ground, so the call succeeds with a path
    // that goes part of the way. At x = 100 there is no mesh nearby: the call fails, and the
    // reused path must lose its old corners.
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {40, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, 0}, {100, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.Corners().empty());
    // a path restricted to an area the start is not on
    EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, 8, path));
}

TEST_F(Navigation, RuntimePiecesJoinAndLeaveTheMesh) {
    // West ends at x = -5 and east starts at 5. The bridge, 12 wide, spans -6 to 6 and so overlaps
    // each side by 1.
    Slab("west", {-10, -0.5f, 0}, {10, 1, 10});
    Slab("east", {10, -0.5f, 0}, {10, 1, 10});
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-10, 0, 0}, {10, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    auto* bridge = Slab("bridge", {0, -0.5f, 0}, {12, 1, 4});
    ASSERT_TRUE(NavMesh::CalculatePath({-10, 0, 0}, {10, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    // Destroyed at once and with no frame in between, so the next query itself has to notice that
    // the piece is gone.
    runtime->DestroyImmediate(bridge);
    ASSERT_TRUE(NavMesh::CalculatePath({-10, 0, 0}, {10, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
}

TEST_F(Navigation, AgentReachesItsDestination) {
    Slab("ground", {0, -0.5f, 0}, {30, 1, 30});
    Slab("wall", {0, 1.5f, 0}, {2, 3, 16}, NavMesh::NotWalkableArea);
    auto* o = SceneObject::Create("walker");
    // Set before the agent is added, because adding it is what snaps the object from y = 0.5 down
    // to the surface.
    o->GetTransform().SetPosition({-5, 0.5f, 0});
    auto* agent = o->AddComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->IsOnNavMesh());
    EXPECT_NEAR(o->GetTransform().Position().y, 0.0f, 0.25f);  // snapped onto the surface
    agent->SetSpeed(4.0f);
    agent->SetAcceleration(20.0f);
    agent->SetStoppingDistance(0.1f);
    EXPECT_FALSE(agent->SetDestination({INFINITY, INFINITY, INFINITY}));

    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    EXPECT_TRUE(agent->PathPending());
    // While the path is pending its length is unknown and reads as infinity, so a "close enough"
    // comparison cannot succeed too early.
    EXPECT_TRUE(std::isinf(agent->RemainingDistance()));
    Frame();
    EXPECT_TRUE(agent->PathPending());  // pending for at least one frame
    Frame();
    EXPECT_FALSE(agent->PathPending());
    EXPECT_TRUE(agent->HasPath());
    // Remaining distance is measured along the route of about 18.9, not the straight 10.
    EXPECT_GT(agent->RemainingDistance(), 18.0f);
    // Desired velocity is the speed the agent wants, not the one it has: at 20 m/s² it can have
    // gained no more than about 0.67 m/s in two frames.
    EXPECT_GT(agent->DesiredVelocity().Magnitude(), 3.9f);

    // Starts at 2 for the frames already run. The limit of 600 ends the loop if the agent gets
    // stuck.
    int frames = 2;
    while (agent->RemainingDistance() > agent->StoppingDistance() + 1e-3f && frames < 600) {
        Frame();
        ++frames;
    }
    // the way round the wall at 4 m/s, plus a little for turning and braking
    float seconds = PathLength(agent->Path()) / 4.0f;
    // For a route of 18.87 at 4 m/s the walk takes about 4.72 s, or 283 frames, which allows
    // roughly 268 to 331. This relies on Path() still holding the whole route after arrival.
    EXPECT_LT(frames, static_cast<int>(seconds * 60.0f * 1.1f) + 20);
    EXPECT_GT(frames, static_cast<int>(seconds * 60.0f * 0.95f));
    Vector3 p = o->GetTransform().Position();
    EXPECT_NEAR(p.x, 5.0f, 0.3f);
    EXPECT_NEAR(p.z, 0.0f, 0.3f);
    Frames(30);
    EXPECT_LT(agent->Velocity().Magnitude(), 0.5f);
    // it turned to face its way of travel at some point; rotation stays finite
    EXPECT_TRUE(std::isfinite(o->GetTransform().Rotation().w));

    // warp and a direct position write both put the agent where asked
    EXPECT_TRUE(agent->Warp({-10, 0, 10}));
    EXPECT_NEAR(o->GetTransform().Position().x, -10.0f, 1e-3f);
    // Unlike Warp, this bypasses the agent, which takes over the written position during the next
    // frame.
    o->GetTransform().SetPosition({10, 0, -10});
    Frame();
    EXPECT_NEAR(agent->NextPosition().x, 10.0f, 0.05f);
    EXPECT_FALSE(agent->Warp({500, 0, 0}));

    // a copy of the agent walks on its own
    SceneObject* twin = runtime->Instantiate(*o, {-5, 0, 10}, Quaternion::Identity());
    auto* twinAgent = twin->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(twinAgent->IsOnNavMesh());
    // Two units at the copied speed of 4 take about half a second; 90 frames leave room for
    // starting and braking.
    ASSERT_TRUE(twinAgent->SetDestination({-5, 0, 12}));
    Frames(90);
    EXPECT_NEAR(twin->GetTransform().Position().z, 12.0f, 0.3f);
}

TEST_F(Navigation, DestinationAskedForEveryFrameStillWalks) {
    Slab("ground", {0, -0.5f, 0}, {30, 1, 30});
    auto* o = SceneObject::Create("follower");
    o->GetTransform().SetPosition({-5, 0, 0});
    auto* agent = o->AddComponent<NavMeshAgent>();
    agent->SetSpeed(4.0f);
    agent->SetAcceleration(100.0f);
    // A follower asks again every frame, towards a target that moves: it keeps walking on the path
    // it has while the next one is pending, and the path follows the target.
    float targetZ = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_TRUE(agent->SetDestination({5, 0, targetZ}));
        targetZ += 0.02f;
        Frame();
    }
    // The first frame goes by without movement, so 59 frames at 4/60 lead to about x = -1.07. If
    // each new request threw away the current path, the agent would still be near -5.
    EXPECT_NEAR(o->GetTransform().Position().x, -5.0f + 4.0f * (59.0f / 60.0f), 0.3f);  // full speed from frame 2
    // The target now rests at z = 60 * 0.02 = 1.2. About 6.2 units remain, roughly 93 frames at
    // full speed, so 120 are enough.
    for (int frame = 0; frame < 120; ++frame) {
        ASSERT_TRUE(agent->SetDestination({5, 0, targetZ}));
        Frame();
    }
    EXPECT_NEAR(o->GetTransform().Position().x, 5.0f, 0.3f);
    EXPECT_NEAR(o->GetTransform().Position().z, targetZ, 0.3f);
}

TEST_F(Navigation, StoppedAgentHoldsAndSetVelocityDrives) {
    Slab("ground", {0, -0.5f, 0}, {30, 1, 30});
    auto* o = SceneObject::Create("walker");
    auto* agent = o->AddComponent<NavMeshAgent>();
    // With rotation updates off, the identity check at the end shows that moving the agent leaves
    // its facing alone.
    agent->SetUpdateRotation(false);
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    // Stopping blocks movement but not the path search: after 30 frames the agent has a path and
    // has not moved.
    agent->SetIsStopped(true);
    Frames(30);
    EXPECT_NEAR(o->GetTransform().Position().x, 0.0f, 1e-3f);
    EXPECT_TRUE(agent->HasPath());
    // The old path is dropped before the agent is released, so the velocity set below is the only
    // thing moving it: 6 * 0.5 s = 3.
    agent->ResetPath();
    agent->SetIsStopped(false);
    agent->SetVelocity({0, 0, 6});
    Frame(0.5f);
    EXPECT_NEAR(o->GetTransform().Position().z, 3.0f, 0.05f);
    EXPECT_EQ(o->GetTransform().Rotation(), Quaternion::Identity());
}

TEST_F(Navigation, SceneMeshGoesWithTheScene) {
    Scene* island = runtime->CreateScene("Island");
    Slab("beach", {0, -0.5f, 0}, {20, 1, 20}, NavMesh::WalkableArea, island);
    auto* o = SceneObject::Create("walker");  // in the active scene, which stays
    o->GetTransform().SetPosition({0, 0, 0});
    auto* agent = o->AddComponent<NavMeshAgent>();
    EXPECT_TRUE(NavMesh::HasMesh(island));
    EXPECT_TRUE(agent->IsOnNavMesh());

    runtime->UnloadScene(island);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 10, NavMesh::AllAreas));
    // Queries lose the mesh immediately, but the agent is given a frame before it is expected to
    // know that it stands on nothing.
    Frame();
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({1, 0, 1}));

    // the explicit call the scene manager makes drops a mesh at once, sources and all
    Scene* second = runtime->CreateScene("Second");
    Slab("rock", {0, -0.5f, 0}, {20, 1, 20}, NavMesh::WalkableArea, second);
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 10, NavMesh::AllAreas));
    // The scene and its slab still exist here, yet the following query must not rebuild the mesh
    // from them.
    NavMesh::UnloadScene(second);
    EXPECT_FALSE(NavMesh::HasMesh(second));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 10, NavMesh::AllAreas));
}

// A sea kilometres wide takes cells coarse enough for a bounded grid: it builds, and points on it
// and at its far corners are found on its area.
TEST_F(Navigation, AWideSeaBuildsOnACoarserGrid) {
    auto* sea = SceneObject::Create("sea")->AddComponent<NavMeshSource>();
    sea->SetArea(kBoatingArea);
    // The geometry is given directly, with no collider: four vertices and two triangles sharing
    // the diagonal 0-2, 2200 by 1800 units. The two outer sample points lie 10 units inside
    // opposite corners.
    sea->SetMesh({{-600, 0, -1200}, {-600, 0, 600}, {1600, 0, 600}, {1600, 0, -1200}}, {0, 1, 2, 0, 2, 3});
    for (const Vector3& at : {Vector3(500, 0, -300), Vector3(-590, 0, -1190), Vector3(1590, 0, 590)}) {
        SCOPED_TRACE(at.ToString());
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition(at, hit, 10, 8));
        EXPECT_EQ(hit.mask, 8);
        EXPECT_NEAR(hit.position.y, 0.0f, 0.5f);
    }
}

}  // namespace
