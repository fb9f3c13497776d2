/*
 * Builds the travel side of the game in two scenes. The game scene gets the raft, the map screen,
 * a press area that pushes the boat and a host that loads the map scene. The map scene gets the
 * look rig, the input, the islands, the trip machinery and the sea's navigation squares. The two
 * halves meet by type lookup at run time: the map scene searches the runtime for the map screen,
 * and small per-frame and event components tie the current player, the saved trip and the boats to
 * the path manager. Templates have to be registered before the pointer prefab is fetched, and the
 * static summaries return empty results where a scene or the runtime is absent.
 */
#include "BoatMapSceneContent.h"

#include <memory>
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/RangedFloat/RangedFloatValue.h"
#include "CommonCode/Portable/Cameras/FollowTarget.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/HumanoidMetrics.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Environment/Effector/OutlineEffector.h"
#include "Game/GlobalMap/CheckCollider.h"
#include "Game/GlobalMap/GlobalMapPointers.h"
#include "Game/GlobalMap/GlobalMapUIController.h"
#include "Game/GlobalMap/InputProcessor.h"
#include "Game/GlobalMap/IslandInfo.h"
#include "Game/GlobalMap/MapLookController.h"
#include "Game/GlobalMap/MapManager.h"
#include "Game/GlobalMap/BoatManager.h"
#include "Game/GlobalMap/InfoPanelUIController.h"
#include "Game/GlobalMap/PathManager.h"
#include "Game/GlobalMap/PathSaveController.h"
#include "Game/GlobalMap/PathTimeController.h"
#include "Game/GlobalMap/PathUIController.h"
#include "Game/GlobalMap/PathVisualController.h"
#include "Game/GlobalMap/TrackingList.h"
#include "Game/Modules/GameInteractables/BoatComponent.h"
#include "Game/Modules/GameInteractables/BoatInteraction.h"
#include "Game/ShipWreck/ShipWreckGenerator.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/PointerUIController.h"
#include "SceneLoadHost.h"
#include "ShipWreckSceneContent.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputActionAsset.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/Templates.h"
#include "engine/text/Invariant.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"

namespace Content::Scenes {

namespace {

using Engine::Vector3;
using Game::Interaction::GameInteractables::BoatComponent;
using Game::Interaction::GameInteractables::BoatInteraction;
namespace Map = Game::GlobalMap;

// The map's pointer input: the touch's point, press and drag, the mouse wheel's scroll.
constexpr const char* kMapInput = R"json(
{ "name": "GlobalMapInput",
  "maps": [
    { "name": "Map",
      "actions": [
        {"name": "Point", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true},
        {"name": "Press", "type": "Button", "expectedControlType": "Button", "initialStateCheck": false},
        {"name": "Drag", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true},
        {"name": "Scroll", "type": "Value", "expectedControlType": "Axis", "initialStateCheck": true}
      ],
      "bindings": [
        {"path": "<Touchscreen>/position", "action": "Point"},
        {"path": "<Touchscreen>/press", "action": "Press"},
        {"path": "<Touchscreen>/delta", "action": "Drag"},
        {"path": "<Mouse>/scroll/y", "processors": "Scale(factor=0.1)", "action": "Scroll"}
      ] }
  ] })json";
// The key the parsed asset is stored under in the resources. It repeats the "name" inside the
// JSON, so change the two together.
constexpr const char* kMapInputAsset = "GlobalMapInput";

// The islands on the map, at their world places (the home ground and the "SeamlessWorld" rows).
struct MapIsland {
    // Becomes both the scene object's name and the first field of the island's data, so it works
    // as the identifier; the display name is carried separately.
    const char* name;
    const char* displayName;
    Map::Danger danger;
    bool pvp;
    Vector3 centre;
    // The full side of the square ground, in world units. The code that uses it halves it: the
    // land test, the size of the island info and the landing points all work from side / 2.
    float side;
};
// Each edge has to fall on a multiple of 50, because the sea leaves out whole squares only. The
// north island does: centre x 75 with side 150 gives 0 to 150, centre z 375 gives 300 to 450, so 3
// by 3 squares are left out. An edge off that grid would leave sea squares over land or a gap
// along the shore.
const MapIsland kIslands[] = {
    {"IslandHome", "Island_Home", Map::Danger::Safe, false, {0.0f, 0.0f, 0.0f}, 200.0f},
    {"IslandNorth", "Island_North", Map::Danger::Low, false, {75.0f, 0.0f, 375.0f}, 150.0f},
    {"IslandEast", "Island_East", Map::Danger::Medium, true, {1300.0f, 0.0f, 100.0f}, 200.0f},
    {"IslandSouth", "Island_South", Map::Danger::Hard, false, {-50.0f, 0.0f, -850.0f}, 100.0f},
};
// The map colliders float this high over their islands: no ray or body of the play reaches them.
constexpr float kMapColliderHeight = 1000.0f;
// The sea's surface in squares of this side (the islands' grounds are whole squares of it).
constexpr float kSeaCell = 50.0f;

// A press anywhere on it pushes the boat the player is aboard (none: nothing).
class BoatControlsArea : public Engine::Component, public Engine::IPointerDownHandler {
public:
    // IsActive() on a boat reads the other way round from what one expects: it is true while
    // nobody is aboard (the summary prints it so), hence the negation to find the boat in use. The
    // press is handed on as a screen point with z 0.
    void OnPointerDown(Engine::PointerData& data) override {
        for (BoatComponent* boat : Engine::Runtime::Current().FindObjectsOfType<BoatComponent>())
            if (!boat->IsActive()) boat->Init(Vector3(data.position.x, data.position.y, 0.0f));
    }
};

// Shared by the template and by the raft placed in the scene. An id of 0 means no id: the raft
// then gets no GameIdComponent, so spawned copies do not share a handler id. The parts are made
// first because the boat component and the interaction are given pointers to them.
void BuildRaft(Engine::SceneObject& raft, std::int32_t id) {
    raft.AddComponent<Game::Environment::Effector::OutlineEffector>();
    auto* hull = raft.AddComponent<Engine::BoxCollider>();
    hull->SetSize({2.0f, 0.5f, 4.0f});
    auto* body = raft.AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);  // it floats: the sea has no body of its own
    body->SetMass(200.0f);
    body->SetAngularDrag(10.0f);  // a knock from the deck dies out instead of tilting the hull for good
    auto* agent = raft.AddComponent<Engine::NavMeshAgent>();
    // The mask has to cover the area that BuildSea gives its squares (BoatingArea); otherwise the
    // agent finds no surface it may travel on.
    agent->SetAreaMask(BoatComponent::BoatingMask);
    agent->SetEnabled(false);  // the boat switches it on where the sea is
    // The option's reach: the hull and the water between it and a shore 6 m off.
    Engine::SceneObject* reach = Engine::CreateChild(raft, "Reach");
    auto* reachBox = reach->AddComponent<Engine::BoxCollider>();
    // Centred on the raft, 12 long reaches 6 m from the centre along its length, which is 4 m past
    // each end of the 4 m hull. Across, it is no wider than the hull.
    reachBox->SetSize({2.0f, 1.0f, 12.0f});
    reachBox->SetIsTrigger(true);
    if (id != 0) raft.AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(id);
    // Two boxes with two jobs: the build system gets the solid hull, while the interaction below
    // gets the trigger. Swapping them would make the raft's build footprint three times as long
    // and shrink the boarding reach to the hull itself.
    raft.AddComponent<Game::BuildSystem::BuildObjectComponent>()->SetBuildCollider(hull);
    auto* boat = raft.AddComponent<BoatComponent>();
    boat->_boxCollider = hull;
    boat->_rigidbody = body;
    boat->_agent = agent;
    raft.AddComponent<BoatInteraction>()->SetCollider(reachBox);
    raft.AddComponent<Patterns::ECS::GameEntity>();
}

// The trip's energy is the player's: the body is spawned after this scene (and again after a death),
// so the time controller is pointed at the current body's metric each frame.
class PlayerEnergyLink : public Engine::Component {
public:
    Engine::Ref<Map::PathTimeController> time;
    // Does nothing while there is no time controller or no player, so the gap between a death and
    // the next spawn is passed over. The metric is written only when it differs from the one held,
    // so on most frames this is just a comparison.
    void OnFrame() override {
        auto* controller = time.Get();
        if (!controller || !Game::Player::PlayerObject::HasInstance()) return;
        auto* metrics = Game::Player::PlayerObject::Instance()->Metrics.Get();
        if (metrics && controller->_energy != metrics->_energy) controller->_energy = metrics->_energy;
    }
};

// A saved trip resumes only with its boat back and the player reported aboard. The slot's load hooks
// run in no promised order, so the trip is read once the whole load is over (the constructions, the
// raft among them, are back by then) and after every boat has looked for the player on its deck.
class TripResume : public Engine::Component {
public:
    Engine::Ref<Map::PathManager> path;
    void OnEnable() override {
        // The event is static and outlives this component, so the token is kept and the handler is
        // taken off again on disable.
        token_ = Patterns::SaveSystems::SaveController::OnLoadFinished().Add(this, &TripResume::Resume);
    }
    void OnDisable() override { Patterns::SaveSystems::SaveController::OnLoadFinished().Remove(token_); }
    // The order matters: every boat checks its deck first, so that the player is reported aboard
    // by the time the saved trip is read. With no path manager, or one without a save controller,
    // the boats are still checked and no trip is read.
    void Resume() {
        for (BoatComponent* boat : Engine::Runtime::Current().FindObjectsOfType<BoatComponent>())
            boat->DetectColliders();
        auto* manager = path.Get();
        if (auto* save = manager ? manager->SaveController() : nullptr) save->Load();
    }

private:
    Engine::EventToken token_;
};

// Counts the trips of this run: started and finished as the path manager reports them, dropped when
// a trip ends without arriving (the player left the boat, the boat is gone).
class TravelCounter : public Engine::Component {
public:
    Engine::Ref<Map::PathManager> path;
    int started = 0, finished = 0, dropped = 0;
    // Cleared by a start and by a drop, set by a finish. It therefore tells how the latest trip
    // ended, which the three running totals cannot show.
    bool lastArrived = false;  // the last trip that ended arrived, and none started since
    void OnEnable() override {
        // The handlers capture this as a plain pointer, so both have to be removed in OnDisable
        // before the component goes away.
        startedToken_ = Map::PathManager::OnTravelStarted().Add([this](const Map::IslandData&) {
            ++started;
            lastArrived = false;
        });
        finishedToken_ = Map::PathManager::OnTravelFinished().Add([this](const Map::IslandData&) {
            ++finished;
            lastArrived = true;
            // Cleared here so that the next OnFrame, finding no trip data, does not count the
            // arrival as a drop as well. This relies on the manager having let go of the finished
            // trip's data by then: data still present would set the flag again.
            travelling_ = false;
        });
    }
    void OnDisable() override {
        Map::PathManager::OnTravelStarted().Remove(startedToken_);
        Map::PathManager::OnTravelFinished().Remove(finishedToken_);
    }
    // Drops have no event of their own and are found by polling: trip data seen on one frame and
    // gone on a later one, with no finish between, is a drop. Example: start, data seen, data gone
    // gives started 1, finished 0, dropped 1. The flag follows the data and not the start event,
    // so a trip restored from a save is watched too.
    void OnFrame() override {
        auto* manager = path.Get();
        if (manager && manager->Data()) {
            travelling_ = true;
        } else if (travelling_) {
            travelling_ = false;
            lastArrived = false;
            ++dropped;
        }
    }

private:
    bool travelling_ = false;
    Engine::EventToken startedToken_, finishedToken_;
};

// Declared ahead because BuildInfoPanel uses it before its definition further down.
Engine::Button* AddButton(Engine::SceneObject& parent, const char* name, const char* caption);

// The island panel on its own object (showing and hiding it is the object's): name, PvP state,
// energy, the two times, the resource icons, the travel buttons or the tip, and the close button.
Map::InfoPanelUIController* BuildInfoPanel(Engine::SceneObject& parent) {
    using namespace Patterns::Portable::UI::UISlot;
    // Created under the on-screen input canvas that BuildTravel passes in, so the panel belongs to
    // the map's own interface and not to the game scene's canvas.
    Engine::SceneObject* object = Engine::CreateChild(parent, "InfoPanel");
    auto* panel = object->AddComponent<Map::InfoPanelUIController>();
    auto text = [&](Engine::SceneObject& under, const char* name) {
        return Engine::Ref<Engine::Text>(Engine::CreateChild(under, name)->AddComponent<Engine::Text>());
    };
    panel->NameText = text(*object, "Name");
    panel->PvpText = text(*object, "Pvp");
    Engine::SceneObject* resources = Engine::CreateChild(*object, "Resources");
    panel->resourcesRoot = &resources->GetTransform();
    Engine::SceneObject* slotObject = Engine::CreateChild(*object, "IconSlot");
    // The slot wires its button, image and text modules: each needs its piece.
    slotObject->AddComponent<Engine::Button>();
    Engine::CreateChild(*slotObject, "Name")->AddComponent<Engine::Text>();
    Engine::CreateChild(*slotObject, "Image")->AddComponent<Engine::Image>();
    // The resets run only after the button, text and image exist, and the slot's own reset comes
    // last, once its three modules are on the object. A piece added after these calls would not be
    // picked up by them.
    slotObject->AddComponent<ButtonUIModule>()->Reset();
    slotObject->AddComponent<TextUIModule>()->Reset();
    slotObject->AddComponent<ImageUIModule>()->Reset();
    auto* slot = slotObject->AddComponent<SimpleUISlot>();
    slot->Reset();
    // This slot is only the pattern for the resource icons, so it is switched off to keep the
    // pattern itself from showing in the panel.
    slotObject->SetActive(false);
    panel->_slotTemplate = slot;

    Engine::SceneObject* swim = Engine::CreateChild(*object, "SwimPanel");
    panel->_swimPanel = swim;
    panel->SwimEnergy = text(*swim, "Energy");
    panel->TimerDrift = text(*swim, "DriftTime");
    panel->TimerGo = text(*swim, "PaddleTime");
    // The button handlers hold a checked reference and not the raw pointer, so a click that
    // arrives after the panel is destroyed does nothing.
    Engine::Ref<Map::InfoPanelUIController> self(panel);
    Engine::Button* drift = AddButton(*swim, "DriftButton", "Drift");
    // The flag given to SwimButton picks the kind of trip: true drifts with the current, false
    // paddles. The two buttons differ in nothing else.
    drift->OnClick().AddWired([self] {
        if (auto* p = self.Get()) p->SwimButton(true);
    });
    panel->DriftButton = drift->Owner();
    Engine::Button* paddle = AddButton(*swim, "SwimButton", "Paddle");
    paddle->OnClick().AddWired([self] {
        if (auto* p = self.Get()) p->SwimButton(false);
    });
    panel->_swimButton = paddle->Owner();
    Engine::SceneObject* tip = Engine::CreateChild(*object, "TipPanel");
    text(*tip, "Text")->SetText("Board a boat to travel");
    panel->_tipPanel = tip;
    AddButton(*object, "CloseButton", "Close")->OnClick().AddWired([self] {
        if (auto* p = self.Get()) p->Close();
    });
    return panel;
}

// The path manager's pieces: its controllers, the panel, the path line with its material, the trip
// timer, the boat manager with its map marker, the resume after a load and the trip counter.
void BuildTravel(Engine::SceneObject& mapObject, Map::PathManager& path, Engine::SceneObject& screen) {
    path.teleportCost = 20;
    path._infoPanel = BuildInfoPanel(screen);

    auto* time = mapObject.AddComponent<Map::PathTimeController>();
    Engine::SceneObject* timerCanvas = Engine::SceneObject::Create("TripTimerCanvas");
    // One above the 20 of the map's on-screen input, so the timer sorts over it. The timer has a
    // canvas of its own, outside that input object, and so does not depend on whether that object
    // is active.
    timerCanvas->AddComponent<Engine::Canvas>()->SetSortingOrder(21);
    Engine::SceneObject* timer = Engine::CreateChild(*timerCanvas, "TripTimer");
    auto* timerView = timer->AddComponent<Map::PathUIController>();
    timerView->_timerText = timer->AddComponent<Engine::Text>();
    time->_timer = timerView;
    mapObject.AddComponent<PlayerEnergyLink>()->time = time;

    auto* visual = mapObject.AddComponent<Map::PathVisualController>();
    Engine::SceneObject* line = Engine::SceneObject::Create("PathLine");
    visual->_line = line->AddComponent<Engine::LineRenderer>();
    visual->_material = std::make_shared<Engine::Material>(nullptr, "PathLine");

    // The trip is read by TripResume, after the constructions are back.
    mapObject.AddComponent<Map::PathSaveController>()->loadWithSlot = false;
    mapObject.AddComponent<TripResume>()->path = &path;
    mapObject.AddComponent<TravelCounter>()->path = &path;

    Engine::SceneObject* boats = Engine::SceneObject::Create("BoatManager");
    Engine::SceneObject* marker = Engine::SceneObject::Create("BoatMarker");
    auto* follow = marker->AddComponent<Patterns::Portable::Cameras::FollowTarget>();
    follow->PositionSyncSpeed = Vector3(1.0f, 1.0f, 1.0f);
    Engine::SceneObject* icon = Engine::CreateChild(*marker, "Icon");
    icon->SetLayer(Map::MapManager::GlobalMapLayer);
    // Lifted to the same height and put on the same layer as the island colliders. The lift is on
    // the child, so the follower can keep the marker itself at the boat's position without losing
    // the offset.
    icon->GetTransform().SetLocalPosition({0.0f, kMapColliderHeight, 0.0f});
    boats->AddComponent<Map::BoatManager>()->_PointerRoot = follow;
}

// Runs as the builder of the pointer template, which the map scene hands to the pointers as their
// prefab. The canvas is in world space because pointers stand at places on the map and are seen
// through the map camera.
void BuildPointer(Engine::SceneObject& pointer) {
    auto* marker = pointer.AddComponent<Game::UI::PointerUIController>();
    marker->canvas = pointer.AddComponent<Engine::Canvas>();
    marker->canvas->SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    Engine::SceneObject* icon = Engine::CreateChild(pointer, "Icon");
    marker->image = icon->AddComponent<Engine::Image>();
    marker->button = icon->AddComponent<Engine::Button>();
    marker->text = Engine::CreateChild(pointer, "Label")->AddComponent<Engine::Text>();
}

// The caption sits on a child object, and the button component is returned so that the caller can
// wire its click.
Engine::Button* AddButton(Engine::SceneObject& parent, const char* name, const char* caption) {
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    Engine::CreateChild(*object, "Text")->AddComponent<Engine::Text>()->SetText(caption);
    return object->AddComponent<Engine::Button>();
}

// The map screen among the top-level screens: it stays active (it hears every change of screen), its
// panel is what shows.
void BuildMapScreen(Engine::SceneObject& canvas) {
    // The screen is attached only where the canvas has a "GameScreens" object with a GameUIManager
    // on it. Without one this returns quietly, no map screen exists, and the map manager is later
    // left without one.
    Engine::Transform* root = canvas.GetTransform().Find("GameScreens");
    auto* manager = root ? root->Owner()->GetComponent<Game::UI::GameUIManager>() : nullptr;
    if (!manager) return;
    Engine::SceneObject* object = Engine::CreateChild(*root->Owner(), "GlobalMapScreen");
    auto* screen = object->AddComponent<Map::GlobalMapUIController>();
    Engine::SceneObject* panel = Engine::CreateChild(*object, "Panel");
    screen->Panel = panel;
    screen->panel = panel;
    Engine::Ref<Map::GlobalMapUIController> self(screen);
    AddButton(*panel, "BackButton", "Back")->OnClick().AddWired([self] {
        if (auto* s = self.Get()) s->BackToGame();
    });
    auto* slider = Engine::CreateChild(*panel, "HeightSlider")->AddComponent<Engine::Slider>();
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    // The share of the look's starting height (1600 of 200..1800).
    slider->SetValueWithoutNotify(Patterns::RangedFloat::RangedFloatValue(200.0f, 1800.0f, 1600.0f).Percents());
    Engine::Ref<Engine::Slider> sliderRef(slider);
    // Wired after the starting value is set, and that value is set without notice, so building the
    // screen does not itself trigger a change of height.
    slider->OnValueChanged().AddWired([self, sliderRef](float) {
        if (auto* s = self.Get()) s->ScaleValueChanged(sliderRef.Get());
    });
    // Joining the manager's list is what makes this one of its top-level screens; being a child of
    // its object is not enough.
    manager->panels.push_back(Engine::Ref<Architecture::Core::View::UIController>(screen));
}

// Squares of the sea's rectangle, the islands' grounds left out, as triangles at height 0.
void BuildSea() {
    Engine::SceneObject* sea = Engine::SceneObject::Create("Sea");
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    // Tested with the centre of a square. Centres lie 25 off the grid and island edges lie on it,
    // so a centre never falls on an edge and each square is clearly land or sea.
    auto onLand = [](float x, float z) {
        for (const MapIsland& island : kIslands) {
            const float half = island.side / 2.0f;
            if (x >= island.centre.x - half && x < island.centre.x + half && z >= island.centre.z - half &&
                z < island.centre.z + half)
                return true;
        }
        return false;
    };
    // The rectangle is 44 by 36 squares, 1584 in all. The islands take out 16 + 9 + 16 + 4 = 45,
    // which leaves 1539 squares, or 6156 vertices and 3078 triangles. An island moved outside this
    // range would have no water around it.
    for (float x = -600.0f; x < 1600.0f; x += kSeaCell)
        for (float z = -1200.0f; z < 600.0f; z += kSeaCell) {
            if (onLand(x + kSeaCell / 2.0f, z + kSeaCell / 2.0f)) continue;
            const int first = static_cast<int>(vertices.size());
            vertices.insert(vertices.end(),
                            {Vector3(x, 0.0f, z), Vector3(x, 0.0f, z + kSeaCell),
                             Vector3(x + kSeaCell, 0.0f, z + kSeaCell), Vector3(x + kSeaCell, 0.0f, z)});
            // Each square brings its own four corners and shares none with its neighbours; the
            // indices count from the first of them. Both triangles run in the same sense, with the
            // cross product of their edges pointing up (+y), so keep the corner order when
            // changing this.
            triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    auto* source = sea->AddComponent<Engine::NavMeshSource>();
    source->SetArea(BoatMapSceneContent::BoatingArea);
    source->SetMesh(std::move(vertices), std::move(triangles));
}

Map::IslandInfo* BuildIsland(const MapIsland& island, const std::shared_ptr<Map::TrackingList>& list) {
    Engine::SceneObject* object = Engine::SceneObject::Create(island.name);
    object->GetTransform().SetPosition(island.centre);
    Engine::SceneObject* shape = Engine::CreateChild(*object, "MapCollider");
    shape->SetLayer(Map::MapManager::GlobalMapLayer);
    shape->GetTransform().SetLocalPosition({0.0f, kMapColliderHeight, 0.0f});
    shape->AddComponent<Engine::BoxCollider>()->SetSize({island.side, 10.0f, island.side});
    auto* info = object->AddComponent<Map::IslandInfo>();
    info->_trackingList = list;
    // Half extents, not the full size: a side of 200 is stored as (100, 0, 100). The collider
    // above takes the full side.
    info->Size = Vector3(island.side / 2.0f, 0.0f, island.side / 2.0f);
    info->collider = shape;
    info->islandData = {Map::IslandData{island.name, island.displayName, island.danger, island.pvp, 0}};
    // Landing points 10 m off the south and north shores.
    const float off = island.side / 2.0f + 10.0f;
    // Positions are local to the island. For the north island (side 150, centre z 375) the offset
    // is 85, so the points stand at world z 290 and 460, both over sea squares that a boat can
    // reach.
    for (const auto& [name, z] : {std::pair<const char*, float>{"ArrivalSouth", -off}, {"ArrivalNorth", off}}) {
        Engine::SceneObject* dot = Engine::CreateChild(*object, name);
        dot->GetTransform().SetLocalPosition({0.0f, 0.0f, z});
        info->arrivalDots.emplace_back(&dot->GetTransform());
    }
    return info;
}

// The components are added to one object first and linked afterwards, since they refer to each
// other. Much of the wiring is by plain member assignment, so a link left out here gives no error
// while the scene is being built.
void BuildMapScene() {
    auto input = Engine::InputActionAsset::FromJson(kMapInput);
    Engine::Resources::Current().Add<Engine::InputActionAsset>(kMapInputAsset, input);
    // A single list instance goes to the pointers, the islands and the wrecks. Giving one of them
    // a separate list would cut what it tracks off from the pointers.
    auto list = std::make_shared<Map::TrackingList>(BoatMapSceneContent::TrackingListName);

    Engine::SceneObject* mapObject = Engine::SceneObject::Create("GlobalMap");
    auto* manager = mapObject->AddComponent<Map::MapManager>();
    auto* path = mapObject->AddComponent<Map::PathManager>();
    auto* processor = mapObject->AddComponent<Map::InputProcessor>();
    auto* look = mapObject->AddComponent<Map::MapLookController>();
    auto* pointers = mapObject->AddComponent<Map::GlobalMapPointers>();

    // The look point and the rig above it: the rig stays level (drags pan along its forward and
    // right), its offset (0, 0, -height) turned by the look point's rotation stands it straight above.
    Engine::SceneObject* lookRoot = Engine::SceneObject::Create("MapLookPoint");
    lookRoot->GetTransform().SetPositionAndRotation(look->NeedPosition, Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    Engine::SceneObject* rigObject = Engine::SceneObject::Create("MapRig");
    auto* rig = rigObject->AddComponent<Patterns::Portable::Cameras::FollowTarget>();
    rig->SetTargetTransform(&lookRoot->GetTransform());
    rig->OffsetType = Patterns::Portable::Cameras::OffsetType::TargetLocal;
    rig->Offset = Vector3(0.0f, 0.0f, -look->Hieght.Value());
    rig->PositionSyncSpeed = Vector3(1.0f, 1.0f, 1.0f);
    rig->RotationSyncSpeed = Vector3();
    Engine::SceneObject* cameraObject = Engine::CreateChild(*rigObject, "MapCamera");
    // The tilt that makes the camera look straight down is on the camera and not on the rig. The
    // rig has to stay level, as drags use its forward and right as directions on the map.
    cameraObject->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetFarClipPlane(10000.0f);

    look->LookRoot = &lookRoot->GetTransform();
    look->FollowTarget = rig;
    // Read as centre and size, this spans x from -800 to 1800 and z from -1400 to 800: the sea's
    // rectangle with a margin of 200 on each side.
    look->CameraBounds =
        Engine::Bounds(Vector3(500.0f, look->NeedPosition.y, -300.0f), Vector3(2600.0f, 0.0f, 2200.0f));

    // Builds paths such as "Map/Point". The part before the slash is the map's name in the JSON
    // above and the part after it an action's name, so renaming either there means changing it
    // here.
    auto pointTo = [&](const char* action) {
        return Engine::InputActionReference{input, std::string("Map/") + action};
    };
    processor->mapPoint = pointTo("Point");
    processor->mapClick = pointTo("Press");
    processor->mapDrag = pointTo("Drag");
    processor->mapZoom = pointTo("Scroll");
    processor->_mapManager = manager;
    processor->_lookController = look;

    // Registering again after the game scene has done so is harmless, as names already present are
    // skipped. It has to come before the Get below, which needs the pointer template. With no
    // current templates the prefab is null.
    if (Engine::Templates::HasCurrent()) BoatMapSceneContent::RegisterTemplates(Engine::Templates::Current());
    pointers->Prefab = Engine::Templates::HasCurrent()
                           ? Engine::Templates::Current().Get(BoatMapSceneContent::PointerTemplate)
                           : nullptr;
    pointers->Camera = camera;
    pointers->_trackingList = list;

    Engine::SceneObject* onScreen = Engine::SceneObject::Create("MapOnScreenInput");
    onScreen->AddComponent<Engine::Canvas>()->SetSortingOrder(20);

    manager->_camera = camera;
    manager->_onScreenInput = onScreen;
    manager->_pointers = pointers;
    manager->_lookController = look;
    manager->_pathManager = path;
    manager->_inputProcessor = processor;
    // The screen lives in the game scene, which is built before this scene is loaded from its
    // start event. Where that scene has no map screen, the manager's field is left untouched.
    if (auto* screen = Engine::Runtime::Current().FindObjectOfType<Map::GlobalMapUIController>(true))
        manager->_uiController = screen;
    BuildTravel(*mapObject, *path, *onScreen);

    for (const MapIsland& island : kIslands) BuildIsland(island, list);
    ShipWreckSceneContent::BuildMapScene(pointers, list);

    // The north island's fog on the map: hidden while the island's ground is loaded.
    Engine::SceneObject* fog = Engine::SceneObject::Create("NorthFog");
    fog->GetTransform().SetPosition({0.0f, 0.0f, 300.0f});
    auto* check = fog->AddComponent<Map::CheckCollider>();
    check->_bounds = Vector3(150.0f, 40.0f, 150.0f);
    check->_offset = Vector3(0.0f, -20.0f, 0.0f);
    check->_root = Engine::CreateChild(*fog, "Fog");

    BuildSea();
}

// Two fixed decimals in the invariant format, so the text does not change with the machine's
// locale: (1.5, 0, -2) gives "(1.50, 0.00, -2.00)".
std::string Point(const Vector3& p) {
    return "(" + Engine::Invariant::FormatFixed(p.x, 2) + ", " + Engine::Invariant::FormatFixed(p.y, 2) + ", " +
           Engine::Invariant::FormatFixed(p.z, 2) + ")";
}

}  // namespace

// Only records the builder under the scene's name; the map's objects are made when that scene is
// loaded.
void BoatMapSceneContent::Register(Engine::SceneManager& scenes) {
    scenes.AddScene(Packages::SceneLoader::Scenes::GLOBAL_MAP, [](Engine::Scene&) { BuildMapScene(); });
}

void BoatMapSceneContent::RegisterTemplates(Engine::Templates& templates) {
    // Template rafts are built with id 0 and so carry no handler id. The raft placed in the game
    // scene is the one that gets RaftId.
    if (!templates.Has(RaftTemplate)) templates.Register(RaftTemplate, [](Engine::SceneObject& o) { BuildRaft(o, 0); });
    if (!templates.Has(PointerTemplate)) templates.Register(PointerTemplate, BuildPointer);
}

void BoatMapSceneContent::BuildGameScene(const GameSceneContext& scene) {
    if (Engine::Templates::HasCurrent()) RegisterTemplates(Engine::Templates::Current());
    // Queued on the loader at the scene's start: the player spawns once the loader's queue is done.
    auto* load = AddSceneLoadHost("GlobalMapLoad", Packages::SceneLoader::Scenes::GLOBAL_MAP);
    Engine::Ref<Packages::SceneLoader::SceneLoadComponent> loadRef(load);
    // The load waits for the start event, so the map screen and the raft below already exist when
    // the map scene is built. The reference guards against the host being gone by then.
    load->OnStart.AddWired([loadRef] {
        if (auto* l = loadRef.Get()) l->Load(*l);
    });

    // Without a canvas there is no map screen and no press area, but the raft and the load of the
    // map scene still go ahead.
    if (scene.canvas) {
        BuildMapScreen(*scene.canvas);
        Engine::SceneObject* area = Engine::CreateChild(*scene.canvas, "BoatControls");
        // Alpha 0, so the press area has a graphic on its object without anything being seen over
        // the game.
        area->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        area->AddComponent<BoatControlsArea>();
    }

    // Built directly and not taken from the template, because it needs an id of its own. It
    // carries the template's name all the same, and that name is what the summary prints for it.
    Engine::SceneObject* raft = Engine::SceneObject::Create(RaftTemplate);
    raft->GetTransform().SetPositionAndRotation(RaftPosition, Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    BuildRaft(*raft, RaftId);
}

// Without a runtime, or before the map scene has brought its counter, a default result is
// returned. A caller cannot tell that apart from a run with no trips yet.
BoatMapSceneContent::TravelCounts BoatMapSceneContent::Travel() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto* counter = Engine::Runtime::Current().FindObjectOfType<TravelCounter>();
    if (!counter) return {};
    return {counter->started, counter->finished, counter->dropped, counter->lastArrived};
}

// Three separate parts, each left out when its objects are absent: boats come from the game scene,
// map and travel from the map scene. An empty string therefore means none of them was found.
std::string BoatMapSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto& runtime = Engine::Runtime::Current();
    std::string text;
    const auto boats = runtime.FindObjectsOfType<BoatComponent>();
    if (!boats.empty()) {
        text = "  boats: ";
        bool first = true;
        for (BoatComponent* boat : boats) {
            if (!first) text += "; ";
            first = false;
            text += boat->Owner()->Name() + " at " + Point(boat->GetTransform().Position()) + ", durability " +
                    Engine::Invariant::FormatFixed(boat->_durability.Value(), 1) + ", speed " +
                    Engine::Invariant::FormatFixed(boat->CurrentSpeed(), 2) + ", aboard " +
                    (boat->IsActive() ? "nobody" : "player");
        }
        text += "\n";
    }
    if (auto* map = Map::MapManager::Instance()) {
        std::size_t islands = 0;
        for (auto* island : runtime.FindObjectsOfType<Map::IslandInfo>())
            if (island->IsActiveAndEnabled() && !island->Owner()->GetComponent<Game::ShipWreck::ShipWreckGenerator>())
                ++islands;  // a wreck's marker is no island
        auto* pointers = map->Pointers();
        auto* look = map->LookController();
        text += std::string("  map: ") + (map->IsShown() ? "shown" : "hidden") + ", " + std::to_string(islands) +
                " islands, " + std::to_string(pointers ? pointers->Count() : 0) + " pointers";
        if (look)
            text += ", look (" + Engine::Invariant::FormatG7(look->NeedPosition.x) + ", " +
                    Engine::Invariant::FormatG7(look->NeedPosition.z) + ") height " +
                    Engine::Invariant::FormatG7(look->Hieght.Value());
        text += "\n";
    }
    // The path manager is reached through the counter, so the travel line needs both. With no trip
    // and no energy metric it reads "travel: idle, energy none; trips started 0, finished 0,
    // dropped 0".
    auto* counter = runtime.FindObjectOfType<TravelCounter>();
    auto* path = counter ? counter->path.Get() : nullptr;
    if (path) {
        text += "  travel: ";
        if (const Map::PathData* trip = path->Data())
            text += "to " + trip->Destination.Name + (trip->IsDrift ? " (drift)" : " (paddle)") + ", progress " +
                    Engine::Invariant::FormatFixed(trip->Progress(), 2);
        else
            text += "idle";
        auto* time = path->TimeController();
        SerializedMetric* energy = time ? time->Energy() : nullptr;
        text += ", energy " + (energy ? Engine::Invariant::FormatFixed(energy->Value(), 1) : std::string("none")) +
                "; trips started " + std::to_string(counter->started) + ", finished " +
                std::to_string(counter->finished) + ", dropped " + std::to_string(counter->dropped) + "\n";
    }
    return text;
}

}  // namespace Content::Scenes
