// The global map: taps and pointer clicks select islands, pointers follow the tracking list, pan and
// zoom keep their limits, showing and hiding switch cameras and report to analytics.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <typeindex>
#include <vector>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Portable/Cameras/FollowTarget.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/GlobalMap/GlobalMapIconScaler.h"
#include "Game/GlobalMap/GlobalMapPointers.h"
#include "Game/GlobalMap/GlobalMapUIController.h"
#include "Game/GlobalMap/InputProcessor.h"
#include "Game/GlobalMap/IslandInfo.h"
#include "Game/GlobalMap/MapLookController.h"
#include "Game/GlobalMap/MapManager.h"
#include "Game/GlobalMap/PathManager.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/PointerUIController.h"
#include "Services/ConcreteServices/Analytics/CompleteAnalyticsEvent.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using namespace Game::GlobalMap;
using Services::ConcreteServices::Analytics::CompleteAnalyticsEvent;

// Records the value carried by events named Map, in order of arrival. The first parameter must
// exist and hold a bool; at() and std::get throw otherwise, so a changed event layout shows up as
// an error.
class AnalyticsProbe : public Engine::Component {
public:
    void On(CompleteAnalyticsEvent& event) {
        if (event.EventName() == "Map") opens.push_back(std::get<bool>(event.Parameters().at(0).Value()));
    }
    std::vector<bool> opens;
};

class Map : public Testing::EngineFixture {
protected:
    Map() {
        Engine::SceneObject::Create("Root")->AddComponent<AppRoot::ApplicationManager>();
        // The application root gets a frame of its own before the map's objects are created.
        Frame();
        Engine::Runtime::Batch batch(*runtime);
        // One list shared by the islands, which enter themselves, and the pointers, which follow
        // it. With separate lists the map would show no pointers.
        list = std::make_shared<TrackingList>("IslandTracking");

        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("MapCamera");
        // High above the map and pitched 90 degrees, so the camera looks straight down and the
        // test's world points can be turned into screen points.
        cameraObject->GetTransform().SetPositionAndRotation(Vector3(0.0f, 1000.0f, 0.0f),
                                                            Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        camera = cameraObject->AddComponent<Engine::Camera>();

        Engine::SceneObject* pointer = Engine::SceneObject::Create("Pointer");
        pointer->AddComponent<Game::UI::PointerUIController>()->button = pointer->AddComponent<Engine::Button>();
        // This object is only the template for the pointers. It stays inactive so that it does not
        // appear as a pointer itself.
        pointer->SetActive(false);

        Engine::SceneObject* map = Engine::SceneObject::Create("Map");
        manager = map->AddComponent<MapManager>();
        pointers = map->AddComponent<GlobalMapPointers>();
        look = map->AddComponent<MapLookController>();
        path = map->AddComponent<PathManager>();
        input = map->AddComponent<InputProcessor>();
        rig = Engine::SceneObject::Create("Rig")->AddComponent<Patterns::Portable::Cameras::FollowTarget>();
        look->FollowTarget = rig;
        look->LookRoot = &Engine::SceneObject::Create("LookRoot")->GetTransform();
        look->CameraBounds = Engine::Bounds(Vector3(500.0f, 1400.0f, -300.0f), Vector3(2600.0f, 100.0f, 2200.0f));
        pointers->Prefab = pointer;
        pointers->Camera = camera;
        pointers->_trackingList = list;
        // Input and manager refer to each other: taps go from the input to the manager, and the
        // manager holds the input as one of its parts.
        input->_mapManager = manager;
        input->_lookController = look;
        manager->_camera = camera;
        manager->_pointers = pointers;
        manager->_lookController = look;
        manager->_pathManager = path;
        manager->_inputProcessor = input;

        north = Island("IslandNorth", Vector3(75.0f, 0.0f, 375.0f));
        east = Island("IslandEast", Vector3(1300.0f, 0.0f, 100.0f));
    }
    // Static events again: handlers must not survive the fixture whose objects they use.
    ~Map() override {
        MapManager::OnGlobalMapSetActive().Clear();
        MapLookController::OnHeightChange().Clear();
        Game::UI::GameUIManager::OnChangeActive().Clear();
    }

    IslandInfo* Island(const char* name, const Vector3& place) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->GetTransform().SetPosition(place);
        Engine::SceneObject* shape = Engine::SceneObject::Create(std::string(name) + "Collider");
        // With false the child keeps its local position of zero and so sits at the island. Keeping
        // its world position would leave the collider at the map's origin.
        shape->GetTransform().SetParent(&object->GetTransform(), false);
        // Taps look for colliders on the map's layer, so a shape on another layer could not be
        // selected.
        shape->SetLayer(MapManager::GlobalMapLayer);
        // The box is 10 high and centred at height 0, so a tap from above meets it at y = 5.
        shape->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(150.0f, 10.0f, 150.0f));
        auto* island = object->AddComponent<IslandInfo>();
        island->_trackingList = list;
        island->Size = Vector3(75.0f, 10.0f, 75.0f);
        island->collider = shape;
        // A single row, as the scene would supply it. It stays in force until Initialize gets rows
        // from the table.
        island->islandData = {IslandData{name, name, Danger::Low, false, 0}};
        return island;
    }
    // The depth in z is dropped, since input works with screen points.
    Vector2 ScreenOf(const Vector3& world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Feeds a press with no drag and no zoom straight into the processor, so no real touch is
    // needed.
    void Tap(const Vector3& world) { input->Process(ScreenOf(world), true, Vector2(), 0.0f); }

    std::shared_ptr<TrackingList> list;
    Engine::Camera* camera = nullptr;
    MapManager* manager = nullptr;
    GlobalMapPointers* pointers = nullptr;
    MapLookController* look = nullptr;
    PathManager* path = nullptr;
    InputProcessor* input = nullptr;
    Patterns::Portable::Cameras::FollowTarget* rig = nullptr;
    IslandInfo* north = nullptr;
    IslandInfo* east = nullptr;
};

TEST_F(Map, TapsSelectTheIslandUnderThePointIgnoreTheCornerAndClearOnTheSea) {
    Frame();  // first frames: the map hides itself
    EXPECT_FALSE(manager->IsShown());
    manager->SetActive(true);

    Tap(north->GetTransform().Position());
    EXPECT_EQ(path->Info(), north);
    EXPECT_NEAR(path->HitPoint().y, 5.0f, 0.01f);

    // The screen's corner counts as the absence of a position. Treating it as a tap on the sea
    // would clear the selection.
    input->Process(Vector2(0.0f, 0.0f), true, Vector2(), 0.0f);
    EXPECT_EQ(path->Info(), north);  // (0, 0) is no tap
    // The point lies on the other island, so the selection would change if the press flag were
    // ignored.
    input->Process(ScreenOf(east->GetTransform().Position()), false, Vector2(), 0.0f);
    EXPECT_EQ(path->Info(), north);  // no press this frame

    // Far outside both islands, whose colliders reach 75 units from their centres. A tap that
    // meets nothing clears both the island and the hit point.
    Tap(Vector3(600.0f, 0.0f, -600.0f));
    EXPECT_EQ(path->Info(), nullptr);
    EXPECT_EQ(path->HitPoint(), Vector3());
}

TEST_F(Map, PointersComeWithTheMapOncePerObjectAndAClickSelectsAndFocuses) {
    Frame();
    EXPECT_EQ(pointers->Count(), 0u);
    manager->SetActive(true);
    ASSERT_EQ(pointers->Count(), 2u);
    Engine::SceneObject* eastPointer = pointers->PointerObject(east);
    ASSERT_NE(eastPointer, nullptr);
    EXPECT_EQ(eastPointer->GetTransform().Parent(), &pointers->GetTransform());
    // Showing an already shown map goes through the list again, and known objects must keep the
    // pointer they have.
    manager->SetActive(true);  // shown twice: no second pointer
    EXPECT_EQ(pointers->Count(), 2u);
    EXPECT_EQ(pointers->PointerObject(east), eastPointer);

    Frame();  // every frame: target + half the extents
    // Size is (75, 10, 75), so the pointer of the east island stands at (1337.5, 5, 137.5).
    const Vector3 at = east->GetTransform().Position() + east->Size * 0.5f;
    EXPECT_EQ(eastPointer->GetTransform().Position(), at);
    pointers->GetPointer(east)->Click();
    EXPECT_EQ(path->Info(), east);
    EXPECT_EQ(path->HitPoint(), at);
    // The focus is compared in x and z only, because the height of the camera's target is not
    // taken from the pointer.
    EXPECT_EQ(look->NeedPosition.x, at.x);
    EXPECT_EQ(look->NeedPosition.z, at.z);

    manager->SetActive(false);
    EXPECT_EQ(pointers->Count(), 0u);
}

TEST_F(Map, APointerStaysWhileAnotherListedObjectSharesItsTarget) {
    TrackingObject* wreck = nullptr;
    {
        Engine::Runtime::Batch batch(*runtime);
        wreck = Engine::SceneObject::Create("Wreck")->AddComponent<TrackingObject>();
        wreck->_trackingList = list;
        // The wreck tracks the transform of the north island, not its own.
        wreck->_target = &north->GetTransform();
    }
    Frame();
    manager->SetActive(true);
    // Pointers belong to listed objects, not to targets: north, east and the wreck make three,
    // although two of them share a target.
    ASSERT_EQ(pointers->Count(), 3u);

    // Disabling takes the wreck off the list, but its target is still tracked by the north island.
    wreck->SetEnabled(false);
    east->SetActive(false);  // leaves the list, its collider goes off
    EXPECT_FALSE(east->collider->ActiveSelf());
    // Showing the map again brings the pointers into line with the list. East has left and no
    // listed object shares its target, so its pointer goes.
    manager->SetActive(true);
    EXPECT_TRUE(pointers->HasPointer(wreck));  // north has the same target
    EXPECT_FALSE(pointers->HasPointer(east));
    EXPECT_EQ(pointers->Count(), 2u);
}

TEST_F(Map, PanningStopsAtTheBoundsAndZoomClampsButReportsTheShare) {
    Frame();
    // The drags are large enough to overshoot, so the position must stop exactly on the edge and
    // not just near it.
    look->UpdateDrag(Vector2(0.0f, 1000.0f));
    EXPECT_EQ(look->NeedPosition.z, look->CameraBounds.Max().z);
    look->UpdateDrag(Vector2(-1000.0f, 0.0f));
    EXPECT_EQ(look->NeedPosition.x, look->CameraBounds.Min().x);
    EXPECT_TRUE(look->CameraBounds.Contains(look->NeedPosition));
    // The look root follows at once; no frame has run since the drags.
    EXPECT_EQ(look->LookRoot->Position(), look->NeedPosition);

    auto* scaler = Engine::SceneObject::Create("Icon")->AddComponent<GlobalMapIconScaler>();
    std::vector<float> changes;
    MapLookController::OnHeightChange().Add([&](float v) { changes.push_back(v); });
    // Without any zoom the height does not change, and listeners must not be told otherwise.
    look->UpdateZoom(0.0f);
    EXPECT_TRUE(changes.empty());
    // A share of 2 lies beyond the range. The height stops at 1800, while the event passes on the
    // 2 as given.
    look->SetHeight(2.0f);
    EXPECT_EQ(look->Hieght.Value(), 1800.0f);
    EXPECT_EQ(changes, std::vector<float>{2.0f});
    EXPECT_EQ(scaler->GetTransform().LocalScale(), Vector3(100.0f, 100.0f, 100.0f));
    // The rig stands back by the clamped height, along its negative z axis.
    EXPECT_EQ(rig->Offset, Vector3(0.0f, 0.0f, -1800.0f));
}

TEST_F(Map, ShowingReportsOnlyChangesAndAnyOtherScreenGivesThePlayerCameraBack) {
    Engine::SceneObject* playerCamera = Engine::SceneObject::Create("PlayerCamera");
    {
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* body = Engine::SceneObject::Create("Player");
        auto* player = body->AddComponent<Game::Player::PlayerObject>();
        auto* controller = body->AddComponent<Game::Character::Humanoid::HumanoidController>();
        // The map switches this camera's object off while it is shown, which the test reads from
        // playerCamera.
        controller->FirstPersonCamera()._camera = playerCamera->AddComponent<Engine::Camera>();
        player->HumanoidController = controller;
        Engine::SceneObject* screen = Engine::SceneObject::Create("GlobalMapScreen");
        auto* ui = screen->AddComponent<GlobalMapUIController>();
        ui->Panel = Engine::SceneObject::Create("Panel");
        ui->panel = ui->Panel;
        manager->_uiController = ui;
    }
    Frame();
    // Subscribed after the first frame, so the map hiding itself at the start is not recorded.
    auto* probe = Engine::SceneObject::Create("Probe")->AddComponent<AnalyticsProbe>();
    Architecture::Core::AbstractArchitectureManager::Instance()->EventManager()->SubscribeTo(probe,
                                                                                             &AnalyticsProbe::On);

    // Raising the event by hand stands for the map screen opening; the manager goes by the type it
    // carries.
    Game::UI::GameUIManager::OnChangeActive().Raise(std::type_index(typeid(GlobalMapUIController)));
    EXPECT_TRUE(manager->IsShown());
    EXPECT_FALSE(playerCamera->ActiveSelf());
    // The map is already shown, so this must not report a second opening.
    manager->SetActive(true);
    EXPECT_EQ(probe->opens, std::vector<bool>{true});

    // A screen of another type hides the map and gives the player's camera back without a direct
    // call to the manager.
    Game::UI::GameUIManager::OnChangeActive().Raise(std::type_index(typeid(Game::UI::GameCanvasUIController)));
    EXPECT_FALSE(manager->IsShown());
    EXPECT_TRUE(playerCamera->ActiveSelf());
    EXPECT_TRUE(log.Has("[UIController] Set Active GameCanvasUIController False"));
    // Hiding a hidden map adds nothing either: the record stays at one opening and one closing.
    manager->SetActive(false);
    EXPECT_EQ(probe->opens, (std::vector<bool>{true, false}));
}

TEST_F(Map, IslandsTakeTheirTableRowsOrKeepTheSceneOnesAndLandAtTheNearestDot) {
    IslandInfo* island = north;
    const std::vector<IslandData> scene = island->IslandDataCollection();
    // An empty list means that the table knows nothing of this island, so the scene's rows stay.
    island->Initialize({});
    EXPECT_EQ(island->IslandDataCollection().size(), scene.size());

    // Switched off first, to show that receiving rows turns both the island and its collider on
    // again.
    island->SetActive(false);
    island->Initialize({IslandData{"IslandNorth", "Island_North", Danger::Low, false, 11000001},
                        IslandData{"IslandNorth", "Island_North", Danger::Low, false, 11000002}});
    EXPECT_EQ(island->IslandDataCollection().size(), 2u);
    EXPECT_EQ(island->IslandDataCollection()[1].Resources, 11000002);
    EXPECT_TRUE(island->Enabled());
    EXPECT_TRUE(island->collider->ActiveSelf());

    // Without arrival dots the centre of the island's bounds is the destination, wherever the boat
    // comes from.
    EXPECT_EQ(island->GetDestination(Vector3()), island->Bounds().center);
    auto dot = [&](const Vector3& p) {
        Engine::Transform* t = &Engine::SceneObject::Create("Dot")->GetTransform();
        t->SetPosition(p);
        return Engine::Ref<Engine::Transform>(t);
    };
    island->arrivalDots = {dot(Vector3(10.0f, 0.0f, 0.0f)), dot(Vector3(0.0f, 0.0f, 10.0f)),
                           dot(Vector3(-10.0f, 0.0f, 0.0f))};
    // The second dot is 1 unit away, the other two about 13.5.
    EXPECT_EQ(island->GetDestination(Vector3(0.0f, 0.0f, 9.0f)), Vector3(0.0f, 0.0f, 10.0f));
    // Each of the three dots is 10 units away. A later dot wins only if it is strictly nearer, so
    // their order in the list decides a tie.
    EXPECT_EQ(island->GetDestination(Vector3()), Vector3(10.0f, 0.0f, 0.0f));  // the first of equals
}

TEST_F(Map, IslandsReadTheirRowsOfTheDesignTableByTheirObjectNames) {
    // Folder and table must be in place before the first frame, in which the islands read them.
    // ISLES_CONTENT_DIR has to name the folder that holds the table.
    Engine::Paths::SetPersistentFolder(temp.Str());
    std::filesystem::copy_file(std::string(std::getenv("ISLES_CONTENT_DIR")) + "/BalanceUltimate.db",
                               temp.Str() + "/BalanceUltimate.db");
    // Checks the fallback next to real rows: an island whose name is not in the table keeps what
    // its scene gave it.
    IslandInfo* reef = Island("Reef", Vector3(-500.0f, 0.0f, -500.0f));  // no rows in the table
    Frame();                                                             // first frames: the islands read the table

    struct Expected {
        IslandInfo* island;
        const char* displayName;
        Danger danger;
        bool pvp;
        std::vector<std::int32_t> resources;
    };
    const Expected cases[] = {
        {north, "Island_North", Danger::Low, false, {11000001, 11000002}},
        {east, "Island_East", Danger::Medium, true, {11000003, 11000006, 0}},
        {reef, "Reef", Danger::Low, false, {0}},  // the scene's row stays
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.island->Owner()->Name());
        std::vector<std::int32_t> resources;
        for (const IslandData& row : c.island->IslandDataCollection()) {
            // The object's name is the key into the table, so a row with another name would belong
            // to a different island.
            EXPECT_EQ(row.Name, c.island->Owner()->Name());
            EXPECT_EQ(row.DisplayName, c.displayName);
            EXPECT_EQ(row.Danger, c.danger);
            EXPECT_EQ(row.PvpEnabled, c.pvp);
            resources.push_back(row.Resources);
        }
        // Comparing the whole vectors checks the number of rows as well as their order.
        EXPECT_EQ(resources, c.resources) << "in the table's order";
    }
    // Having no rows in the table does not switch an island off.
    EXPECT_TRUE(north->Enabled() && east->Enabled() && reef->Enabled());
}

}  // namespace
