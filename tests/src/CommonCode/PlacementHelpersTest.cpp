// The placement, layout and motion helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CommonCode/Tools/Placement/CameraFogLayer.h"
#include "CommonCode/Tools/Placement/GridObjectsGroup.h"
#include "CommonCode/Tools/Placement/ObjectsGroup.h"
#include "CommonCode/Tools/Placement/RadialLayoutGroup.h"
#include "CommonCode/Tools/Placement/RaycastSyncer.h"
#include "CommonCode/Tools/Placement/Rotator.h"
#include "CommonCode/Tools/Placement/ScreenEdgeColliders.h"
#include "CommonCode/Tools/Placement/SimpleNavMeshController.h"
#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/App.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

using namespace Tools::Placement;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Testing::ExpectNear;

namespace {

class PlacementHelpersTest : public Testing::EngineFixture {
protected:
    // These settings are static and outlive the test object. Resetting them in the destructor also
    // covers a test that leaves early on a failed ASSERT, so the next test does not inherit its
    // resolution, run mode or fog.
    ~PlacementHelpersTest() override {
        Engine::App::Reset();
        Engine::Screen::ResetDefaults();
        Engine::RenderSettings::Reset();
    }
    // A parent with n children, each first placed at (9, 9, 9).
    SceneObject* Parent(int n) {
        // The layouts tested here do not produce (9, 9, 9), so a child or an axis that still reads
        // 9 was not touched.
        SceneObject* parent = SceneObject::Create("Group");
        for (int k = 0; k < n; ++k)
            Engine::CreateChild(*parent, "Child " + std::to_string(k))->GetTransform().SetLocalPosition({9, 9, 9});
        return parent;
    }
    // Local position by sibling index, which is the order the layout groups count in.
    static Vector3 At(SceneObject* parent, int k) { return parent->GetTransform().GetChild(k)->LocalPosition(); }
};

TEST_F(PlacementHelpersTest, ObjectsGroupSpreadsAndFansItsChildren) {
    SceneObject* parent = Parent(4);
    auto* group = parent->AddComponent<ObjectsGroup>();
    group->CyclePositionOffset = Vector3(1, 0, 0);
    group->CycleRotationOffset = Vector3(0, 30, 0);
    Frame();  // the first frame syncs
    for (int k = 0; k < 4; ++k) {
        // The shift is half the child count, 4 / 2 = 2, so x runs -2, -1, 0, 1. Four children are
        // thus not symmetric about the parent.
        ExpectNear(At(parent, k), {static_cast<float>(k) - 2.0f, 0, 0}, "child " + std::to_string(k));
        // Rotation is not centred: child 0 has none and child 3 reaches 90 degrees.
        EXPECT_EQ(parent->GetTransform().GetChild(k)->LocalRotation(), Engine::Quaternion::Euler(0, 30.0f * k, 0));
    }
    // Zero offsets leave that part alone; later frames sync only while SyncOnUpdate is set.
    group->CyclePositionOffset = Vector3::Zero();
    group->CycleRotationOffset = Vector3::Zero();
    // With both offsets at zero, even an explicit Sync keeps the earlier spread.
    group->Sync();
    ExpectNear(At(parent, 0), {-2, 0, 0}, "untouched");
    // A start offset that is not zero brings the position part back into play. Once it syncs,
    // child 0 goes to (0, 5, 0), and its old x of -2 is lost because the cycle offset is still
    // zero.
    group->StartPositionOffset = Vector3(0, 5, 0);
    Frame();
    ExpectNear(At(parent, 0), {-2, 0, 0}, "no sync without SyncOnUpdate");
    group->SyncOnUpdate = true;
    Frame();
    ExpectNear(At(parent, 0), {0, 5, 0}, "synced");
}

TEST_F(PlacementHelpersTest, GridFillsCellsWithZFastest) {
    SceneObject* row = Parent(4);
    auto* grid = row->AddComponent<GridObjectsGroup>();
    // Three cells for four children: the cells are centred at x = -1, 0 and 1, and the fourth
    // child has none and keeps its place.
    grid->Size = {3, 1, 1};
    grid->Sync();
    for (int k = 0; k < 3; ++k)
        ExpectNear(At(row, k), {static_cast<float>(k) - 1.0f, 0, 0}, "row " + std::to_string(k));
    ExpectNear(At(row, 3), {9, 9, 9}, "beyond the cells");

    SceneObject* cube = Parent(3);
    auto* cells = cube->AddComponent<GridObjectsGroup>();
    // Two cells per axis lie at -0.5 and 0.5. The child index steps z first, then y, then x, so
    // child 1 differs from child 0 in z and child 2 in y.
    cells->Size = {2, 2, 2};
    cells->Sync();
    ExpectNear(At(cube, 0), {-0.5f, -0.5f, -0.5f}, "cell (0, 0, 0)");
    ExpectNear(At(cube, 1), {-0.5f, -0.5f, 0.5f}, "cell (0, 0, 1)");
    ExpectNear(At(cube, 2), {-0.5f, 0.5f, -0.5f}, "cell (0, 1, 0)");
    // A root of 1 on x moves the block one cell towards -x, and the scale applies after that:
    // (-0.5 - 1) x 2 = -3.
    cells->Root = Vector3(1, 0, 0);
    cells->Scale = Vector3(2, 1, 1);
    cells->Sync();
    ExpectNear(At(cube, 0), {-3.0f, -0.5f, -0.5f}, "rooted at +x and scaled");

    // Each axis is validated alone. Sizes below 1 rise to 1, and the root is held within 0 to 1:
    // -1 becomes 0, 2 becomes 1 and 0.5 stays.
    cells->Size = {0, -1, 3};
    cells->Root = Vector3(-1, 2, 0.5f);
    cells->OnValidate();
    EXPECT_EQ(cells->Size, (Engine::Vector3Int{1, 1, 3}));
    ExpectNear(cells->Root, {0, 1, 0.5f}, "root clamped");
    // Validation corrects the fields only; the children keep the layout of the last Sync.
    Frame();
    ExpectNear(At(cube, 0), {-3.0f, -0.5f, -0.5f}, "no sync without SyncOnUpdate");
}

TEST_F(PlacementHelpersTest, RadialLayoutPlacesChildrenOnItsCircle) {
    SceneObject* four = Parent(4);
    // The images go on before the group so that the later fill step has one to write to on each
    // child.
    for (int k = 0; k < 4; ++k) four->GetTransform().GetChild(k)->Owner()->AddComponent<Engine::Image>();
    // Adding the group lays the children out at once; the checks below run without a frame in
    // between.
    auto* radial = four->AddComponent<RadialLayoutGroup>();
    // Four slots of 90 degrees on a circle of radius 50, from the top and clockwise: up, right,
    // down, left.
    const Vector2 expected[4] = {{0, 50}, {50, 0}, {0, -50}, {-50, 0}};
    for (int k = 0; k < 4; ++k) {
        Engine::Transform& child = *four->GetTransform().GetChild(k);
        ExpectNear(child.LocalPosition(), {expected[k].x, expected[k].y, 9}, "clockwise " + std::to_string(k));
        EXPECT_NEAR(child.AnchoredPosition().x, expected[k].x, 1e-4f);
        // Both anchors are put at the parent's centre, the point the circle is measured from.
        EXPECT_EQ(child.AnchorMin(), Vector2(0.5f, 0.5f));
        EXPECT_EQ(child.AnchorMax(), Vector2(0.5f, 0.5f));
        // The group registers each child's position and rotation as driven by it.
        EXPECT_TRUE(Engine::DrivenRectTracker::IsDriven(child, Engine::DrivenProperties::AnchoredPosition));
        EXPECT_TRUE(Engine::DrivenRectTracker::IsDriven(child, Engine::DrivenProperties::Rotation));
    }

    // One more slot than children, rotations by the children alone; the images show a quarter each.
    radial->SlotCountDelta = 1;
    radial->SyncRotation = true;
    radial->SetFill = true;
    radial->Layout();
    for (int k = 0; k < 4; ++k) {
        Engine::Transform& child = *four->GetTransform().GetChild(k);
        // The angle is measured clockwise from the top, so x takes the sine and y the cosine, the
        // reverse of the usual pairing.
        const float a = 72.0f * static_cast<float>(k) * 0.017453292f;
        ExpectNear(child.LocalPosition(), {std::sin(a) * 50, std::cos(a) * 50, 9},
                   "72-degree slot " + std::to_string(k));
        // The rotation step is 360 / 4 = 90 degrees, and the fill is 1 / 4. Both come from the
        // number of children, not from the five slots.
        EXPECT_EQ(child.LocalRotation(), Engine::Quaternion::Euler(0, 0, -90.0f * static_cast<float>(k)));
        auto* image = child.Owner()->GetComponent<Engine::Image>();
        EXPECT_EQ(image->Type(), Engine::ImageType::Filled);
        EXPECT_EQ(image->FillOrigin(), 1);
        EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    }
    // Counter-clockwise, the angle starts at the right, so x takes the cosine and y the sine.
    // Child 1 is still 72 degrees along, because the extra slot remains.
    radial->Clockwise = false;
    radial->SyncRotation = false;
    radial->Layout();
    Frames(3);  // the layout runs every frame; the depth stays
    ExpectNear(four->GetTransform().GetChild(1)->LocalPosition(),
               {std::cos(72 * 0.017453292f) * 50, std::sin(72 * 0.017453292f) * 50, 9},
               "counter-clockwise from the right");

    // No slot left: a warning (once) and the children stay put.
    radial->SlotCountDelta = -4;
    const Vector3 before = four->GetTransform().GetChild(1)->LocalPosition();
    radial->Layout();
    Frames(2);
    ExpectNear(four->GetTransform().GetChild(1)->LocalPosition(), before, "left where it was");
    // Layout ran once by hand and again in the frames after it, yet the warning appears a single
    // time.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[RadialLayoutGroup] 4 children with SlotCountDelta -4"), 1);
    EXPECT_FALSE(std::isnan(before.x));

    // The lone child goes to the centre and not out to the radius; its z also becomes 0, where the
    // ring above kept 9.
    SceneObject* one = Parent(1);
    one->AddComponent<RadialLayoutGroup>();
    ExpectNear(At(one, 0), Vector3::Zero(), "a single child sits at the centre");
}

TEST_F(PlacementHelpersTest, RaycastSyncerDropsOntoTheSurfaceByMode) {
    SceneObject* ground = SceneObject::Create("Ground");
    // A box of height 1 centred at -0.5 has its top at y = 0, the height a moved post is expected
    // at.
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({10, 1, 10});

    struct Case {
        Mode mode;
        bool running, moves;
    };
    // A post moves only if its mode covers the current state: Editor when not running, Runtime
    // when running, Both in either and None in neither.
    const Case cases[] = {{Mode::None, true, false},   {Mode::None, false, false},  {Mode::Editor, true, false},
                          {Mode::Editor, false, true}, {Mode::Runtime, true, true}, {Mode::Runtime, false, false},
                          {Mode::Both, true, true},    {Mode::Both, false, true}};
    for (const Case& c : cases) {
        // The run state is set before the component exists, so whatever it does on being added
        // already sees the right state.
        Engine::App::SetRunningAsGame(c.running);
        SceneObject* post = SceneObject::Create("Post");
        post->GetTransform().SetPosition({1, 0.3f, 1});
        post->AddComponent<RaycastSyncer>()->Mode = c.mode;
        Frame();
        EXPECT_NEAR(post->GetTransform().Position().y, c.moves ? 0.0f : 0.3f, 1e-4f)
            << static_cast<int>(c.mode) << (c.running ? " running" : " editor");
        // Each post goes before the next case, so that one syncer at a time is at work.
        runtime->DestroyImmediate(post);
    }

    // The ray reaches half the direction ahead only; with Rotation the hit normal becomes up.
    SceneObject* high = SceneObject::Create("High");
    // At 0.6 the ground is just beyond the ray, while the 0.3 used above was within it. The miss
    // leaves the object where it is and info empty.
    high->GetTransform().SetPosition({0, 0.6f, 0});
    auto* syncer = high->AddComponent<RaycastSyncer>();
    syncer->Sync();
    EXPECT_FLOAT_EQ(high->GetTransform().Position().y, 0.6f);
    EXPECT_FALSE(syncer->info);
    SceneObject* slope = SceneObject::Create("Slope");
    // The slope stands at x = 20, clear of the ground, which ends at x = 5. Half its thickness,
    // 0.1, measured straight up at 30 degrees is about 0.115, so from 0.4 the surface is about
    // 0.285 below and within reach.
    slope->GetTransform().SetPositionAndRotation({20, 0, 0}, Engine::Quaternion::Euler(0, 0, 30));
    slope->AddComponent<Engine::BoxCollider>()->SetSize({10, 0.2f, 10});
    high->GetTransform().SetPosition({20, 0.4f, 0});
    syncer->Rotation = true;
    syncer->Sync();
    // Fatal on purpose: the checks below read the hit point, which means nothing without a hit.
    ASSERT_TRUE(syncer->info);
    ExpectNear(high->GetTransform().Up(), Engine::Quaternion::Euler(0, 0, 30) * Vector3::Up(), "up along the normal",
               1e-3f);
    ExpectNear(high->GetTransform().Position(), syncer->info.point, "on the hit point");
}

TEST_F(PlacementHelpersTest, RotatorSwingsPausesAndSwingsBack) {
    auto* rotator = SceneObject::Create("Sign")->AddComponent<Rotator>();
    rotator->RotationSpeed = Vector3(0, 45, 0);
    rotator->RotationMirror = 90.0f;
    const float dt = 0.125f;  // 5.625 degrees a frame
    auto yaw = [&] { return rotator->GetTransform().EulerAngles().y; };
    // 16 frames x 5.625 degrees = 90. The factor turns to -1 in the frame that reaches the limit,
    // before the pause, and the end pose is kept in LastRotation.
    Frames(16, dt);  // two seconds: the full 90 degrees
    EXPECT_NEAR(yaw(), 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rotator->RotationFactor, -1.0f);
    EXPECT_EQ(rotator->LastRotation, Engine::Quaternion::Euler(0, 90, 0));
    Frames(3, dt);  // the 0.3 s pause takes three frames of 0.125 s
    EXPECT_NEAR(yaw(), 90.0f, 1e-3f);
    // The first frame after the pause already moves: 90 - 5.625 = 84.375.
    Frame(dt);
    EXPECT_NEAR(yaw(), 84.375f, 1e-3f);
    // With the frame above, these make 16 steps back to 0, where the factor turns positive again.
    Frames(15, dt);
    EXPECT_NEAR(yaw(), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rotator->RotationFactor, 1.0f);

    // Ten frames are 1.25 seconds, longer than the 0.3-second pause at the end of a swing. A yaw
    // still at 0 is thus due to SetIsPaused.
    rotator->SetIsPaused(true);
    Frames(10, dt);
    EXPECT_NEAR(yaw(), 0.0f, 1e-3f);

    // Two rotators started with the same time stand in step.
    auto* other = SceneObject::Create("Other")->AddComponent<Rotator>();
    // This rotator has no history while the first has swung and paused, so standing in step
    // requires SyncStart to replace all earlier progress.
    other->RotationSpeed = rotator->RotationSpeed;
    other->RotationMirror = 90.0f;
    rotator->SetIsPaused(false);
    rotator->RotationOffset = Vector3(0, 10, 0);
    other->RotationOffset = Vector3(0, 10, 0);
    // One second at 45 degrees a second turns the offset of 10 into 55 and puts the swing at 45 of
    // its 90 degrees. RotationOffset itself is rewritten, so it no longer holds the value that was
    // set.
    rotator->SyncStart(1.0f);
    other->SyncStart(1.0f);
    EXPECT_NEAR(yaw(), 55.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rotator->RotationMirrorCurrent, 45.0f);
    ExpectNear(rotator->RotationOffset, {0, 55, 0}, "offset moved on");
    // 13 frames pass through every phase: 8 to cover the remaining 45 degrees, 3 of pause and 2 on
    // the way back. Any difference in carried-over state would show by then.
    Frames(13, dt);
    EXPECT_EQ(rotator->GetTransform().Rotation(), other->GetTransform().Rotation());
    EXPECT_FLOAT_EQ(rotator->RotationMirrorCurrent, other->RotationMirrorCurrent);
}

TEST_F(PlacementHelpersTest, EdgeCollidersFollowTheScreenBorder) {
    Engine::Screen::SetResolution(200, 100);
    SceneObject* edges = SceneObject::Create("Edges");
    // A position off the axis shows that the collider points are relative to the object and not
    // world coordinates.
    edges->GetTransform().SetPosition({1, 1, 0});
    auto* colliders = edges->AddComponent<ScreenEdgeColliders>();  // created without a camera
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Camera not found, failed to create edge colliders"));

    SceneObject* eye = SceneObject::Create("Eye");
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(90.0f);  // half height = depth, half width = 2 x depth
    colliders->ReferencedCamera = camera;
    // At depth 10 with an aspect of 200 / 100 = 2, the visible half extents are 20 by 10.
    colliders->Distance = 10.0f;
    colliders->Calculate();
    // World corners at 20 and 10 less the object's (1, 1): the first is (-20 - 1, -10 - 1) = (-21,
    // -11). The position used is the one from before Calculate moves the object. The first point
    // is repeated to close the outline.
    const std::vector<Vector2> perspective = {{-21, -11}, {-21, 9}, {19, 9}, {19, -11}, {-21, -11}};
    const auto& points = colliders->EdgeCollider()->Points();
    ASSERT_EQ(points.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR(points[k].x, perspective[k].x, 1e-3f) << k;
        EXPECT_NEAR(points[k].y, perspective[k].y, 1e-3f) << k;
    }
    ExpectNear(edges->GetTransform().Position(), {0, 0, 10}, "moved in front of the camera");
    // Asking for the wrong projection logs an error and returns false; Calculate picks the form
    // that fits the camera.
    EXPECT_FALSE(colliders->CalculateOrthographic());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Camera is not Orthographic, failed to create edge colliders"));

    // Orthographic: half extents (10, 5) around the camera's axis; the object stays.
    camera->SetOrthographic(true);
    eye->GetTransform().SetPosition({0, 0, -10});
    // Back at the origin, local points and world corners agree, so the expected values can be read
    // directly as half extents.
    edges->GetTransform().SetPosition({0, 0, 0});
    colliders->Calculate();
    const std::vector<Vector2> orthographic = {{-10, -5}, {-10, 5}, {10, 5}, {10, -5}, {-10, -5}};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR(colliders->EdgeCollider()->Points()[k].x, orthographic[k].x, 1e-3f) << k;
        EXPECT_NEAR(colliders->EdgeCollider()->Points()[k].y, orthographic[k].y, 1e-3f) << k;
    }
    ExpectNear(edges->GetTransform().Position(), Vector3::Zero(), "not moved");
    // The refused call must leave the orthographic outline alone, which the first point below
    // confirms.
    EXPECT_FALSE(colliders->CalculatePerspective());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Camera is not Perspective, failed to create edge colliders"));
    EXPECT_NEAR(colliders->EdgeCollider()->Points()[0].x, -10.0f, 1e-3f);  // kept its points
    // Repeated calculations reuse one collider and do not add another each time.
    EXPECT_EQ(edges->GetComponents<Engine::EdgeCollider2D>().size(), 1u);

    // OnValidate limits the distance to the camera's far clip plane, beyond which the edges would
    // lie outside the view.
    colliders->Distance = 5000.0f;
    colliders->OnValidate();
    EXPECT_FLOAT_EQ(colliders->Distance, camera->FarClipPlane());
}

TEST_F(PlacementHelpersTest, NavControllerSendsTheAgentWithinItsAreaMask) {
    struct Case {
        int shift, mask;
    };
    // The shift wraps at 32, so 35 acts as 3 and gives 8, while -33 and -1 both act as 31.
    // Shifting an int by a negative amount or by 32 and more is undefined in C++, so the wrap has
    // to come first. The expected top bit is built from 1u to keep that shift unsigned.
    for (const Case c : {Case{-1, static_cast<int>(1u << 31)}, Case{0, 1}, Case{3, 8}, Case{32, 1},
                         Case{-33, static_cast<int>(1u << 31)}, Case{35, 8}})
        EXPECT_EQ(SimpleNavMeshController::AreaMask(c.shift), c.mask) << c.shift;

    SceneObject* ground = SceneObject::Create("Ground");
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    // A 30 by 30 floor with its top at y = 0, wide enough for both the start at x = -5 and the
    // target at x = 5.
    ground->AddComponent<Engine::BoxCollider>()->SetSize({30, 1, 30});
    ground->AddComponent<Engine::NavMeshSource>();
    SceneObject* pet = SceneObject::Create("Pet");
    pet->GetTransform().SetPosition({-5, 0, 0});
    auto* agent = pet->AddComponent<Engine::NavMeshAgent>();
    SceneObject* owner = SceneObject::Create("Owner");
    owner->GetTransform().SetPosition({5, 0, 3});
    auto* controller = pet->AddComponent<SimpleNavMeshController>();
    // With both fields null the controller has to get through its frames without using either.
    Frames(5);  // neither agent nor target yet
    controller->_agent = agent;
    controller->_targeTranform = &owner->GetTransform();
    Frames(5);  // the default mask selects area 31 only: nothing found
    // Having no path and none pending shows that no destination was handed to the agent.
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(agent->PathPending());

    // Shift 0 gives mask 1, area 0, which the ground's mesh does match.
    controller->shift = 0;
    // The way is about 10.4 units, from (-5, 0, 0) to (5, 0, 3), so the agent needs many frames.
    // The loose 0.3 tolerance allows for stopping slightly short.
    Frames(300);
    ExpectNear(pet->GetTransform().Position(), {5, 0, 3}, "followed the target", 0.3f);
    ExpectNear(controller->_navHit.position, {5, 0, 3}, "the sampled point", 0.3f);
}

TEST_F(PlacementHelpersTest, FogLayerSetsTheFogForEveryCameraAndRestoresIt) {
    SceneObject* eye = SceneObject::Create("Eye");
    auto* camera = eye->AddComponent<Engine::Camera>();
    auto* other = SceneObject::Create("Map")->AddComponent<Engine::Camera>();
    bool seenAtEnd = false;
    // The order of registration matters. This watcher is added before the layer, so at the end of
    // a render it reads the fog before the layer restores it.
    auto endWatch = Engine::RenderPipeline::EndCameraRendering().Add(
        [&](Engine::Component*) { seenAtEnd = Engine::RenderSettings::fog; });
    auto* layer = eye->AddComponent<CameraFogLayer>();  // on a camera: both its hooks and the events run
    bool seenAtBegin = false;
    // This one is added after the layer, so at the start of a render it sees the fog the layer has
    // already set.
    auto beginWatch = Engine::RenderPipeline::BeginCameraRendering().Add(
        [&](Engine::Component*) { seenAtBegin = Engine::RenderSettings::fog; });

    struct Case {
        bool fogBefore, enableFog;
    };
    // The cases switch the fog on over off and off over on, so neither result can come from the
    // setting simply being left alone.
    for (const Case c : {Case{false, true}, Case{true, false}})
        for (Engine::Camera* renders : {camera, other}) {
            // The value to be restored is set anew for each camera. The layer sits on the first
            // camera only, yet the second must see the same fog.
            Engine::RenderSettings::fog = c.fogBefore;
            layer->EnableFog = c.enableFog;
            // Way 0 renders through the camera and way 1 through the pipeline. If the layer is
            // triggered twice in one render, the second time must not save the already changed fog
            // as the value to restore.
            for (int way = 0; way < 2; ++way) {
                if (way == 0)
                    renders->Render();
                else
                    Engine::RenderPipeline::RenderCamera({renders, "by the pipeline"});
                EXPECT_EQ(seenAtBegin, c.enableFog);
                EXPECT_EQ(seenAtEnd, c.enableFog);
                EXPECT_EQ(Engine::RenderSettings::fog, c.fogBefore) << "restored after the render";
            }
        }

    layer->SetEnabled(false);
    Engine::RenderSettings::fog = false;
    camera->Render();
    EXPECT_FALSE(seenAtBegin);
    EXPECT_FALSE(Engine::RenderSettings::fog);
    // The event lists outlive this test and the lambdas capture its locals by reference, so both
    // must be removed before it returns; a later render would otherwise write through dangling
    // references.
    Engine::RenderPipeline::BeginCameraRendering().Remove(beginWatch);
    Engine::RenderPipeline::EndCameraRendering().Remove(endWatch);
}

}  // namespace
