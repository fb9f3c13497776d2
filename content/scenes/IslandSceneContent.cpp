/*
 * Registers a scene for each of three islands, builds the objects that stream them and run the day
 * clock, and reports both as text. Register only stores builders; BuildIsland runs when an island
 * scene is built, and binding its drop sources waits for that scene's loaded event. BuildGameScene
 * creates the LocationManager, whose events fill two name lists kept at file level, and the clock
 * with its curve. Summary finds the managers again through the runtime, so no pointers to them are
 * kept here.
 */
#include "IslandSceneContent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>

#include "AssetsManagement/InstanceLocation.h"
#include "CreatureSceneContent.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/SceneObjectList.h"
#include "DoorBedSignSceneContent.h"
#include "DropSceneContent.h"
#include "Game/Constants/Tags.h"
#include "LayerTable.h"
#include "WorldLookSceneContent.h"
#include "Systems/SeamlessWorld/LocationManager.h"
#include "Systems/Weather/DayCycle/DayProgressManager.h"
#include "Systems/Weather/DayCycle/GameCycleController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/text/Invariant.h"

namespace Content::Scenes {

namespace {

using Patterns::Modularity::ScriptableModularSystem::SceneObjectList;
using Systems::Seamless_World::LocationManager;

struct Island {
    const char* name;
    Engine::Vector3 corner;  // metres: the row's Root x 100
    float size;              // the row's Size x (and z)
    // Three consecutive ids are used per island, so first ids must lie at least 3 apart:
    // IslandEast takes 7311, 7312 and 7313.
    std::int32_t firstId;    // entity ids firstId .. firstId + 2
};
// The same places as the rows of "SeamlessWorld" in content/sql/sample-world.sql.
const Island kIslands[] = {
    {"IslandNorth", {0, 0, 300}, 150, 7301},
    {"IslandEast", {1200, 0, 0}, 200, 7311},
    {"IslandSouth", {-100, 0, -900}, 100, 7321},
};

std::vector<std::string> reported;  // for the run
// Unlike the reported list, this one may hold a name several times, once per unload.
std::vector<std::string> unloaded;  // since the game scene was built

void BuildIsland(const Island& island) {
    const float half = island.size / 2.0f;
    // The table gives a corner, but objects are placed from the centre: IslandNorth, with corner
    // (0, 0, 300) and size 150, is centred on (75, 0, 375).
    const Engine::Vector3 centre = island.corner + Engine::Vector3(half, 0, half);
    Engine::SceneObject* ground = Engine::SceneObject::Create("Ground");
    ground->SetLayer(LayerTable::Ground);
    ground->SetTag(Game::Constants::Tags::TERRAIN);
    // The box is 1 high and its centre is 0.5 down, so the top face lies at y = 0, the height at
    // which the sources and the marker are placed.
    ground->GetTransform().SetPosition(centre + Engine::Vector3(0, -0.5f, 0));
    ground->AddComponent<Engine::BoxCollider>()->SetSize({island.size, 1.0f, island.size});
    ground->AddComponent<Engine::NavMeshSource>()->SetArea(Engine::NavMesh::WalkableArea);

    std::vector<Engine::SceneObject*> sources = {
        DropSceneContent::AddSource("PalmTree", centre + Engine::Vector3(6, 0, 4), island.firstId),
        DropSceneContent::AddSource("LooseStones", centre + Engine::Vector3(-3, 0, 2), island.firstId + 1),
        DropSceneContent::AddSource("BerryBush", centre + Engine::Vector3(2, 0, -5), island.firstId + 2),
    };
    // The sources take their design records once the island's objects have started.
    std::vector<Engine::Ref<Engine::SceneObject>> refs(sources.begin(), sources.end());
    const std::string name = island.name;
    // The event is the scene manager's and not this island's, hence the name test. The refs and
    // the name are captured by value because the handler runs after this function has returned.
    Engine::SceneManager::Current().SceneLoaded.Add(ground, [refs, name](Engine::Scene& scene, Engine::LoadSceneMode) {
        if (scene.Name() != name) return;
        std::vector<Engine::SceneObject*> live;
        for (const auto& ref : refs) live.push_back(ref.Get());
        DropSceneContent::BindSourceObjects(live);
    });

    // The string_view compares characters; two plain char pointers would compare addresses.
    if (std::string_view(island.name) == "IslandNorth") CreatureSceneContent::BuildIslandNorth(centre);
    DoorBedSignSceneContent::BuildIslandSigns(island.name, island.corner, island.size);
    WorldLookSceneContent::BuildIslandZone(island.name, centre, island.size);

    Engine::SceneObject* marker = Engine::SceneObject::Create(std::string(island.name) + "Landing");
    marker->GetTransform().SetPosition(centre);
    marker->SetActive(false);  // the list is set before the marker enables
    // The list is loaded under the key that Register fills, so Register has to run before an
    // island is built. Each island's marker uses that same key.
    marker->AddComponent<AssetsManagement::InstanceLocation>()->InstanceLocations =
        Engine::Resources::Current().Load<SceneObjectList>(IslandSceneContent::InstanceLocationsAsset);
    marker->SetActive(true);
}

// Two names give "A, B" and an empty list gives "none".
std::string Names(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "none" : text;
}

}  // namespace

void IslandSceneContent::Register(Engine::SceneManager& scenes, Engine::Resources& resources) {
    // A repeated call keeps the list already in the resources, with its entries.
    if (!resources.Contains<SceneObjectList>(InstanceLocationsAsset))
        resources.Add<SceneObjectList>(InstanceLocationsAsset, std::make_shared<SceneObjectList>());
    // The builder runs later but may capture by reference, because kIslands is a static array and
    // outlives this call.
    for (const Island& island : kIslands)
        scenes.AddScene(island.name, [&island](Engine::Scene&) { BuildIsland(island); });
}

const std::vector<std::string>& IslandSceneContent::ReportedIslands() { return reported; }

// Each pair of tangents equals the slope of the segment between its keys, which makes the segments
// straight: from 0.25 to 0.5 the value rises by 1, a slope of 4; from 0.5 to 0.8 it falls by 1, a
// slope of -10/3; from 0.8 to 1 the slope is -5. Moving a key means recomputing the tangents on
// both sides.
Engine::AnimationCurve IslandSceneContent::DayCurve() {
    Engine::AnimationCurve curve;
    curve.AddKey(Engine::Keyframe(0.0f, -1.0f, 4.0f, 4.0f));
    curve.AddKey(Engine::Keyframe(0.25f, 0.0f, 4.0f, 4.0f));
    curve.AddKey(Engine::Keyframe(0.5f, 1.0f, 4.0f, -10.0f / 3.0f));
    curve.AddKey(Engine::Keyframe(0.8f, 0.0f, -10.0f / 3.0f, -5.0f));
    curve.AddKey(Engine::Keyframe(1.0f, -1.0f, -5.0f, -5.0f));
    return curve;
}

void IslandSceneContent::BuildGameScene(const GameSceneContext& /*scene*/) {
    unloaded.clear();
    auto* manager = Engine::SceneObject::Create("LocationManager")->AddComponent<LocationManager>();
    // An island that streams in again is not added twice; it keeps the place of its first load.
    LocationManager::OnSceneLoaded().Add(manager, [](const std::string& name) {
        if (std::find(reported.begin(), reported.end(), name) == reported.end()) reported.push_back(name);
    });
    LocationManager::OnSceneUnloaded().Add(manager, [](const std::string& name) { unloaded.push_back(name); });

    Engine::SceneObject* clockObject = Engine::SceneObject::Create("DayCycle");
    auto* clock = clockObject->AddComponent<Systems::Weather::DayProgressManager>();
    auto* cycle = clockObject->AddComponent<Systems::Weather::GameCycleController>();
    cycle->Cycle = clock;
    cycle->CycleCurve = DayCurve();
}

std::string IslandSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    std::string text;
    if (auto* manager = Engine::Runtime::Current().FindObjectOfType<LocationManager>()) {
        std::vector<std::string> loaded, pending;
        // Matching by name leaves out loaded scenes that are not among the manager's segments. The
        // order is that of LoadedScenes().
        if (Engine::SceneManager::HasCurrent())
            for (Engine::Scene* scene : Engine::SceneManager::Current().LoadedScenes())
                for (const auto& island : manager->segments)
                    if (island->SceneName == scene->Name()) loaded.push_back(island->SceneName);
        for (const auto& island : manager->ScenesInLoad) pending.push_back(island->SceneName);
        text += "  islands: loaded " + Names(loaded) + "; pending " + Names(pending) + "; unloaded " + Names(unloaded) +
                "\n";
    }
    if (auto* clock = Engine::Runtime::Current().FindObjectOfType<Systems::Weather::DayProgressManager>()) {
        const float value = clock->DayCycle.Value();
        // The value is rounded down, and the hour is the elapsed fraction of the day times 24:
        // 0.25 gives 6.00 and 0.8 gives 19.20, the two zero crossings of DayCurve.
        text += "  day: " + std::to_string(static_cast<long>(std::floor(value))) + " of 2700 (hour " +
                Engine::Invariant::FormatFixed(clock->DayCycle.Percents() * 24.0f, 2) + ")";
        // BuildGameScene puts the controller on the clock's own object, so it is looked up there;
        // without it the line ends after the hour.
        if (auto* cycle = clock->Owner()->GetComponent<Systems::Weather::GameCycleController>())
            text += cycle->IsDay() ? ", day" : ", night";
        text += "\n";
    }
    return text;
}

}  // namespace Content::Scenes
