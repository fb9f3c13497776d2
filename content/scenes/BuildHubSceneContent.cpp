/*
 * Makes the placeable part templates and builds the scene objects that place them. Registration is
 * guarded at each step, so it can run again for every game scene, while the hub, its children and
 * the build camera are created anew on each call. BuildGameScene registers templates, lists them
 * as prefabs, then assembles the hub and resets it once its children exist. The camera gets its
 * aim later, through the player spawn event. Other scene content hangs its own controllers on the
 * same hub, so this has to run before them.
 */
#include "BuildHubSceneContent.h"

#include <vector>

#include "BuildingSceneContent.h"
#include "ContainersSceneContent.h"
#include "CraftSceneContent.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Constants/Tags.h"
#include "Game/Core/BuildSystem/BuildCameraComponent.h"
#include "Game/Core/BuildSystem/BuildController.h"
#include "Game/Core/BuildSystem/BuildRootObject.h"
#include "Game/Core/BuildSystem/Replace/ReplaceModule.h"
#include "Game/Core/BuildSystem/SerialObject.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/PrefabsManager.h"
#include "Game/PlayerSpawn/PlayerSpawnController.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"

namespace Content::Scenes {

using Game::BuildSystem::BuildObjectComponent;
using Game::BuildSystem::BuildRootObject;
using Game::BuildSystem::BuildType;

namespace {

// Each name is the template's key and, through Named, also its balance id, so renaming one cuts
// the part off from its design rows as well.
constexpr const char* kFoundation = "CaneFoundation";
constexpr const char* kWall = "CaneWall";
// The walls one upgrade row turns into each other (design table "UpgradeBalance").
constexpr const char* kWoodenWall = "WoodenWall";
constexpr const char* kStoneWall = "StoneWall";
constexpr const char* kFloor = "CaneFloor";

// The part component, its bulk (off until placed) and the entity, on a template object.
template <class P = BuildObjectComponent>
P* MakePart(Engine::SceneObject& object, BuildType type, int height, const Engine::Vector3& bulk,
            std::vector<std::string> tags) {
    // P is the component to add. The foundation passes BuildRootObject and gets that type back, so
    // it can fill the fields that only a root has.
    auto* part = object.AddComponent<P>();
    part->BuildType = type;
    // Only the height goes into Size: a wall gets {0, 2, 0}, while its extent of 4 x 4 x 0.4 is
    // held by the box collider.
    part->Size = {0, height, 0};
    part->tags = std::move(tags);
    // The box is added before InitColliders, so that it is there when the part sets up its
    // colliders.
    object.AddComponent<Engine::BoxCollider>()->SetSize(bulk);
    part->InitColliders();
    // Templates from other areas may already carry an entity, and a second one must not be added.
    if (!object.GetComponent<Patterns::ECS::GameEntity>()) object.AddComponent<Patterns::ECS::GameEntity>();
    return part;
}

// The work table and the chest of their own areas, placeable as free-standing parts.
void MakePlaceable(Engine::Templates& templates, const char* name) {
    if (!templates.Has(name)) return;
    Engine::SceneObject* object = templates.Get(name);
    // A template that is already a part stays as it is, so a repeated registration adds no second
    // part or box.
    if (!object || object->GetComponent<BuildObjectComponent>()) return;
    MakePart(*object, BuildType::Null, 1, {1.5f, 1.0f, 1.0f}, {Game::Constants::Tags::TERRAIN});
}

// A placed part knows its item by its balance id: the upgrade system finds its row by it, and the
// balance system its health (design table "SourceBalance").
void Named(Engine::Templates& templates, const char* name) {
    // Call this after the template is registered: unlike Movable, it does not ask Has first. A
    // balance id that is already present is kept.
    Engine::SceneObject* object = templates.Get(name);
    if (object && !object->GetComponent<Game::Core::Development::Components::BalanceIdComponent>())
        object->AddComponent<Game::Core::Development::Components::BalanceIdComponent>()->SetBalanceId(name);
}

// The player may move the object or take it back (the move manager, the "Take" option).
void Movable(Engine::Templates& templates, const char* name) {
    Engine::SceneObject* object = templates.Has(name) ? templates.Get(name) : nullptr;
    if (object && !object->GetComponent<Game::Modules::Pickupable::ReplaceModule>())
        object->AddComponent<Game::Modules::Pickupable::ReplaceModule>();
}

// The data is built on the first call and shared by the placement controllers of all later scenes,
// so a change made through one of them is seen by the others.
std::shared_ptr<SciptableObjects::Buildings::CarcassData> RotationSteps() {
    static const auto steps = [] {
        auto data = std::make_shared<SciptableObjects::Buildings::CarcassData>("BuildRotationSteps");
        // Steps the new object may start with are dropped, leaving exactly the three rows below.
        // Each turns by 90 degrees about y, so four steps make a full turn. Parts of type Null,
        // such as the work table, have no row here.
        data->RotationSteps.clear();
        for (BuildType type : {BuildType::Foundation, BuildType::Wall, BuildType::Floor}) {
            SciptableObjects::Buildings::CarcassRotationStep step;
            step.Name = Game::BuildSystem::BuildTypeName(type);
            step.BuildType = type;
            step._rotationStep = {0.0f, 90.0f, 0.0f};
            data->RotationSteps.push_back(step);
        }
        return data;
    }();
    return steps;
}

}  // namespace

// The building templates come first, because the foundation takes its carcass and its marker from
// them. Every Register is behind a Has check, so a template made earlier is kept and a second call
// changes nothing.
void BuildHubSceneContent::RegisterTemplates(Engine::Templates& templates) {
    BuildingSceneContent::RegisterTemplates(templates);
    if (!templates.Has(kFoundation))
        templates.Register(kFoundation, [](Engine::SceneObject& o) {
            auto* root = MakePart<BuildRootObject>(o, BuildType::Foundation, 1, {4.0f, 1.0f, 4.0f},
                                                   {Game::Constants::Tags::TERRAIN});
            root->CarcassAsset = BuildingSceneContent::FoundationCarcass();
            // The marker is looked up in the current template set, not in the `templates`
            // argument, so it has to be registered there by the time this function runs.
            root->VisualDotPrefab = Engine::Templates::Current().Get(BuildingSceneContent::MarkerTemplate);
        });
    // The three walls share one shape, and the function that makes them captures nothing. They
    // differ only by the name they are registered under and the balance id set after it.
    for (const char* wall : {kWall, kWoodenWall, kStoneWall}) {
        if (!templates.Has(wall))
            templates.Register(wall, [](Engine::SceneObject& o) {
                MakePart(o, BuildType::Wall, 2, {4.0f, 4.0f, 0.4f}, {});
            });
        // This stands outside the Has check, so a wall registered elsewhere gets its balance id
        // too.
        Named(templates, wall);
    }
    if (!templates.Has(kFloor))
        templates.Register(kFloor, [](Engine::SceneObject& o) {
            MakePart(o, BuildType::Floor, 1, {4.0f, 0.4f, 4.0f}, {});
        });
    // Their design rows give them health, so the build mode's destroy hit removes them.
    Named(templates, kFoundation);
    Named(templates, kFloor);
    MakePlaceable(templates, CraftSceneContent::BenchTemplate);
    MakePlaceable(templates, ContainersSceneContent::ChestTemplate);
    Movable(templates, CraftSceneContent::BenchTemplate);
}

// The template is registered even when no prefab manager exists; only the listing is skipped then.
// As the prefab list is new in each game scene, call this again for each of them.
void BuildHubSceneContent::RegisterFreeStanding(Engine::Templates& templates, const char* name) {
    if (!templates.Has(name))
        templates.Register(name, [](Engine::SceneObject& o) {
            MakePart(o, BuildType::Null, 1, {1.5f, 1.0f, 1.0f}, {Game::Constants::Tags::TERRAIN});
        });
    if (auto* prefabs = Engine::Runtime::Current().FindObjectOfType<PrefabsManager>(); prefabs && prefabs->PrefabsList)
        prefabs->PrefabsList->AddModule(Engine::Ref<Engine::SceneObject>(templates.Get(name)));
}

void BuildHubSceneContent::BuildGameScene(const GameSceneContext& /*scene*/) {
    if (!Engine::Templates::HasCurrent()) return;
    auto& templates = Engine::Templates::Current();
    // These two must precede RegisterTemplates below: MakePlaceable and Movable pass over a name
    // that is not registered yet, and the work table and chest would not become parts.
    CraftSceneContent::RegisterTemplates(templates);
    ContainersSceneContent::RegisterTemplates(templates);
    RegisterTemplates(templates);
    // The prefab list is made afresh with each game scene.
    if (auto* prefabs = Engine::Runtime::Current().FindObjectOfType<PrefabsManager>(); prefabs && prefabs->PrefabsList)
        for (const char* name : {kFoundation, kWall, kWoodenWall, kStoneWall, kFloor, CraftSceneContent::BenchTemplate,
                                 ContainersSceneContent::ChestTemplate})
            prefabs->PrefabsList->AddModule(Engine::Ref<Engine::SceneObject>(templates.Get(name)));

    Engine::SceneObject* hubObject = Engine::SceneObject::Create("Building");
    auto* hub = hubObject->AddComponent<Game::BuildSystem::BuildController>();
    Engine::SceneObject* construct = Engine::CreateChild(*hubObject, "Construct");
    auto* placement = construct->AddComponent<Game::BuildSystem::ConstructController>();
    auto* preview = construct->AddComponent<Game::Environment::Effector::MaterialSwapEffector>();
    preview->Reset();
    placement->BuildEffector = preview;
    placement->CarcassData = RotationSteps();
    Engine::CreateChild(*hubObject, "MatrixManager")->AddComponent<Game::BuildSystem::MatrixManager>();
    hub->raycastSelection =
        Engine::CreateChild(*hubObject, "Selector")->AddComponent<Game::BuildSystem::RaycastSelection>();
    // The placement controller and matrix manager are not assigned to the hub by hand, so Reset
    // waits until all the children are in place.
    hub->Reset();

    // The build camera aims with the spawned player's main camera.
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("BuildCamera");
    cameraObject->GetTransform().SetPosition({0.0f, 3.0f, -4.0f});
    Engine::Ref<Game::BuildSystem::BuildCameraComponent> camera =
        cameraObject->AddComponent<Game::BuildSystem::BuildCameraComponent>();
    // The spawn event is static and may outlive this scene's camera. The handler therefore holds a
    // Ref and checks it on each spawn instead of keeping a bare pointer.
    Game::PlayerSpawn::PlayerSpawnController::OnPlayerSpawned().Add(
        camera.Get(), [camera](Patterns::ECS::GameEntity* player) {
            auto* component = camera.Get();
            if (!component || !player) return;
            // The first active camera tagged as the main one wins. If the player has none, the aim
            // stays as it was.
            for (auto* view : player->Owner()->GetComponentsInChildren<Engine::Camera>())
                if (view->Owner()->ActiveInHierarchy() && view->Owner()->CompareTag(Engine::Camera::MainCameraTag)) {
                    component->root = &view->GetTransform();
                    // Switching the component off and on runs its enable step again, this time
                    // with the new root.
                    component->SetEnabled(false);
                    component->SetEnabled(true);
                    return;
                }
        });
}

std::string BuildHubSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto* hub = Game::BuildSystem::BuildController::Instance();
    auto* placement = hub ? hub->ConstructController() : nullptr;
    if (!placement) return {};
    const auto& data = placement->PlacingData();
    // Without placement data or a ghost object the report says "none"; without a database the row
    // count is 0.
    auto* ghost = data ? data->BuildObject.Get() : nullptr;
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    const std::size_t rows = db ? db->Table<Game::BuildSystem::SerialObject>()->size() : 0;
    return "  build hub: placing " + (ghost ? ghost->Owner()->Name() : std::string("none")) + ", free-standing rows " +
           std::to_string(rows) + "\n";
}

}  // namespace Content::Scenes
