// Placement: the outcome table of the check with real colliders, accept, cancel per source, rotation.
#include <gtest/gtest.h>

#include "BuildScene.h"
#include "Game/Core/BuildSystem/WIP/Filters/PlacingFilter.h"
#include "Game/Core/BuildSystem/WIP/Filters/RaycastFilter.h"
#include "Game/Core/BuildSystem/WIP/Filters/TagFilter.h"
#include "support/VectorExpect.h"

using namespace BuildTests;

namespace {

// Checks run on game time, so a test changes the scene or the aim, lets Checks pass and only then
// reads the state. The default of 3 gives 6 frames of 0.02 s, 0.12 s in all. Place itself already
// leaves the result of a first check.
class Placement : public BuildScene {
protected:
    // Checks as the routine does: several periods of game time.
    void Checks(int n = 3) { Frames(n * 2, 0.02f); }
};

TEST_F(Placement, NothingWithinReachFloatsTheGhostAheadAndRefusesTheSpot) {
    struct Case {
        const char* what;
        Engine::Vector3 position;
        Engine::Vector3 euler;
    };
    // A negative pitch looks up. In the second case the ray does point at the ground, but from
    // height 20 at 30 degrees down it would need 20 / sin 30 = 40 units to get there.
    for (const Case& c :
         {Case{"the sky", {0, 3, -4}, {-30, 0, 0}}, Case{"ground 40 units away", {0, 20, -4}, {30, 0, 0}}}) {
        SCOPED_TRACE(c.what);
        Aim(c.position, c.euler);
        auto data = Place("CaneFoundation");
        const Engine::Transform& eye = camera->GetTransform();
        // Without a hit the ghost hangs 15 units along the view direction, so it stays in sight
        // while the player looks for a spot.
        Testing::ExpectNear(Ghost()->GetTransform().Position(), eye.Position() + eye.Forward() * 15.0f, "ghost", 1e-4f);
        EXPECT_EQ(data->BuildState(), BuildState::Error);
        EXPECT_FALSE(placement->Accept());
        EXPECT_TRUE(Tipped("Cant place here!"));
        EXPECT_EQ(Current(), data.get()) << "the placement goes on";
        // Needed before the next case: a refused Accept leaves the placement running, and a new
        // one cannot be turned on over it.
        placement->Cancel();
    }
}

TEST_F(Placement, TheGhostsOwnCollidersAreNoHits) {
    // The foundation's box is a child, the work table's its own build box: after the first check the
    // ghost stands in the ray's path, and the ground behind it is still what counts.
    for (const char* name : {"CaneFoundation", "WorkTable"}) {
        SCOPED_TRACE(name);
        auto data = Place(name);
        Checks();
        EXPECT_EQ(data->BuildState(), BuildState::Active);
        // From an eye at (0, 3, -4) pitched 30 degrees down, the ray meets the ground after 3 /
        // sin 30 = 6 units, at z = -4 + 6 * cos 30 = 1.196.
        Testing::ExpectNear(Ghost()->GetTransform().Position(), Engine::Vector3(0.0f, 0.0f, 1.196f), "ghost", 1e-3f);
        placement->Cancel();
    }
}

TEST_F(Placement, APartWithoutTagsMustSnap) {
    auto data = Place("CaneWall");
    // The ground is hit and the ghost follows the aim there, but a wall that lists no tags may
    // stand on no surface by itself.
    EXPECT_EQ(data->BuildState(), BuildState::Error);
    EXPECT_EQ(data->ErrorMessage, "Have to be connected to other construction!");
    Testing::ExpectNear(Ghost()->GetTransform().Position(), Engine::Vector3(0.0f, 0.0f, 1.196f), "ghost", 1e-3f);
    // A root beside the aim point offers its free, stable wall dot 1 unit east.
    BuildRootObject* root = Root({-1.0f, 0.0f, 1.0f});
    Checks();
    EXPECT_EQ(data->BuildState(), BuildState::Active);
    EXPECT_TRUE(data->IsConnected());
    EXPECT_EQ(data->ConnectionRoot.Get(), root);
    // Snapped, the ghost takes the dot's place and not the aim point: the root's (-1, 0, 1) plus 1
    // unit east and 0.25 up.
    Testing::ExpectNear(Ghost()->GetTransform().Position(), Engine::Vector3(0.0f, 0.25f, 1.0f), "ghost", 1e-4f);
    // Going back to Active does not clear the message, so whether a placement is valid must be
    // read from BuildState.
    EXPECT_EQ(data->ErrorMessage, "Have to be connected to other construction!") << "the last text written stays";
}

TEST_F(Placement, AnUnlistedSurfaceNamesTheFirstTagAsShown) {
    auto data = Place("CaneFloor");
    // The ray hits the ground, which is not among the floor's tags. Accept then shows the same
    // text as a tip.
    EXPECT_EQ(data->BuildState(), BuildState::Error);
    EXPECT_EQ(data->ErrorMessage, "Must be placed on Foundation");
    EXPECT_FALSE(placement->Accept());
    EXPECT_TRUE(Tipped("Must be placed on Foundation"));
}

TEST_F(Placement, ATaggedSurfaceTakesTheCameraYawAndRotationShowsOnlyOnceSnapped) {
    Aim({0, 3, -4}, {30, 45, 0});
    auto data = Place("CaneWall");
    Ghost()->tags = {kGround};  // a wall that may also stand on the ground
    // The tag is set after Place, whose first check saw a wall without tags, so the state can only
    // turn Active in a later check.
    Checks();
    const Engine::Quaternion yaw = Engine::Quaternion::Euler(0, 45, 0);
    EXPECT_EQ(data->BuildState(), BuildState::Active);
    // Only the yaw of 45 degrees is taken from the camera. Its pitch of 30 would tilt the wall.
    EXPECT_NEAR(Engine::Quaternion::Angle(Ghost()->GetTransform().Rotation(), yaw), 0.0f, 0.01f);
    // The step is stored in the placement although nothing shows yet. It is this same turn that
    // appears once the wall snaps further down.
    placement->Rotate();
    Checks();
    EXPECT_NEAR(Engine::Quaternion::Angle(Ghost()->GetTransform().Rotation(), yaw), 0.0f, 0.01f) << "not snapped";
    // Snapped, the dot's orientation times the added step shows.
    Aim({0, 3, -4}, {30, 0, 0});
    Root({-1.0f, 0.0f, 1.0f});
    Checks();
    ASSERT_TRUE(data->IsConnected());
    // One step is 90 degrees. Rotate is not called again after the snap.
    EXPECT_NEAR(Engine::Quaternion::Angle(Ghost()->GetTransform().Rotation(), Engine::Quaternion::Euler(0, 90, 0)),
                0.0f, 0.01f);
}

TEST_F(Placement, FourQuarterTurnsComeBack) {
    // The root stands before Place, so the wall is snapped from the first check on. Unsnapped, the
    // turns would not show on the ghost.
    Root({-1.0f, 0.0f, 1.0f});
    Place("CaneWall");
    Checks();
    const Engine::Quaternion first = Ghost()->GetTransform().Rotation();
    for (int turn = 1; turn <= 4; ++turn) {
        placement->Rotate();
        Checks();
        const float angle = Engine::Quaternion::Angle(Ghost()->GetTransform().Rotation(), first);
        // Angle gives the smaller angle between two rotations, at most 180, so the third turn of
        // 270 degrees reads as 90.
        EXPECT_NEAR(angle, turn == 4 ? 0.0f : (turn == 2 ? 180.0f : 90.0f), 0.05f) << "turn " << turn;
    }
}

TEST_F(Placement, ARotationStepIsNeededForThePartKind) {
    Place("WorkTable");
    // A copy taken before the call: a refused turn must leave the stored rotation as it was,
    // besides logging.
    const Engine::Quaternion before = Current()->AdditiveRotation;
    placement->Rotate();
    EXPECT_TRUE(log.Has("Cant Rotate This. No Data! "));
    EXPECT_NEAR(Engine::Quaternion::Angle(Current()->AdditiveRotation, before), 0.0f, 1e-4f);
}

// Roots 2 units either side of the aim point (x = 0): their facing wall dots lie 1 unit from it.
TEST_F(Placement, OfTwoRootsAtOneDistanceTheFirstMetWins) {
    // The facing dots lie at x = -1 and x = 1, so distance cannot decide. The west root was made
    // first.
    BuildRootObject* west = Root({-2.0f, 0.0f, 1.196f});
    Root({2.0f, 0.0f, 1.196f});
    auto data = Place("CaneWall");
    ASSERT_TRUE(data->IsConnected());
    EXPECT_EQ(data->ConnectionRoot.Get(), west);
}

TEST_F(Placement, OfTwoRootsAtOneDistanceTheFirstMetWinsWhateverItsSide) {
    // The mirror of the test before, with east made first. A rule that preferred one side would
    // pass one of the two and fail the other.
    BuildRootObject* east = Root({2.0f, 0.0f, 1.196f});
    Root({-2.0f, 0.0f, 1.196f});
    auto data = Place("CaneWall");
    ASSERT_TRUE(data->IsConnected());
    EXPECT_EQ(data->ConnectionRoot.Get(), east);
}

TEST_F(Placement, TurnOnWhilePlacingIsRefused) {
    auto running = Place("CaneFoundation");
    // Spawned by hand, so that TurnOn is called directly with a second placement while the first
    // still runs.
    auto* copy = Patterns::Pool::SmartPool::Instance()->Spawn(templates->Get("CaneWall"));
    placement->TurnOn(
        std::make_shared<PlacingData>(placement, &camera->GetTransform(), copy->GetComponent<BuildObjectComponent>()));
    EXPECT_TRUE(log.Has("[BuildController] -> TurnOn : Already active. Use TurnOff first! "));
    EXPECT_EQ(Current(), running.get());
}

// Both ray filters work in two steps: PrepareData casts the ray and stores the hits, FilterData
// judges what is stored. They are run on placement data that was never turned on in the
// controller, so no routine changes the state in between.
TEST_F(Placement, TheRayFiltersMatchTheChecksNoHitStep) {
    using namespace Scripts::Game::BuildSystem::Filters;
    RaycastFilter ray;
    TagFilter tag;
    PlacingFilter none;
    for (IPlacingFilter* filter : std::initializer_list<IPlacingFilter*>{&ray, &tag}) {
        Aim({0, 3, -4}, {30, 0, 0});
        auto* copy = Patterns::Pool::SmartPool::Instance()->Spawn(templates->Get("CaneFoundation"));
        PlacingData data(placement, &camera->GetTransform(), copy->GetComponent<BuildObjectComponent>());
        // Called out of order on purpose: without stored hits the filter logs and leaves the state
        // alone.
        filter->FilterData(data);
        EXPECT_TRUE(log.Has("FilterData before PrepareData")) << "no hit array yet";
        EXPECT_EQ(data.BuildState(), BuildState::Default);
        filter->PrepareData(data);
        ASSERT_TRUE(data.RaycastHits.has_value());
        EXPECT_EQ(data.RaycastHits->size(), 1u) << "the ground; the ghost's box is no hit";
        filter->FilterData(data);
        EXPECT_EQ(data.BuildState(), BuildState::Default) << "a hit: nothing to do";
        Aim({0, 3, -4}, {-30, 0, 0});
        // The hits must be cast again after the camera has turned. FilterData alone would still
        // judge the ground hit of the earlier aim.
        filter->PrepareData(data);
        filter->FilterData(data);
        const Engine::Transform& eye = camera->GetTransform();
        EXPECT_EQ(data.BuildState(), BuildState::Error);
        EXPECT_EQ(data.ErrorMessage, "Cant place here!");
        Testing::ExpectNear(copy->GetTransform().Position(), eye.Position() + eye.Forward() * 15.0f, "ghost");
        none.PrepareData(data);
        none.FilterData(data);
        // The second filter must log its own message. Without this, the first one's entry would
        // satisfy the check on the next pass.
        log.Clear();
        Patterns::Pool::SmartPool::Instance()->Despawn(copy);
    }
}

}  // namespace
