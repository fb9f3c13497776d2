#pragma once
// Building over the crafting actions' scene (slot database, inventory, drop manager and sack, crafting,
// tips) with the packaged design data, the identity, building and destroy systems, a ground tagged
// "Terrain" (its top at y = 0), the build hub with its placement controller (preview effector, rotation
// steps of 90 degrees), matrix manager and selector, and a build camera at (0, 3, -4) pitched 30
// degrees down: its ray meets the ground at (0, 0, 1.196).
//
// Part templates, listed with the prefabs under their item names:
//   "CaneFoundation" a root (Terrain), carcass: foundations 2 cells east and west, walls 1 unit east
//                    and west (cells (+-1, 1, 0)), a stairs dot below the grid (cell (1, -1, 0));
//   "CaneWall"       a wall without tags;   "CaneFloor" a floor listing "Builded";
//   "WoodenStairs"   stairs 3 cells high without tags (its dot's grid cannot hold it);   "WorkTable" a free-standing
//   part (Terrain) with its build
//                    box on its own object, a move module and its balance id.
// Every part's build box is a child "Box" (2 x 0.5 x 2) unless said otherwise.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../Craft/CraftActionsScene.h"
#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/Core/BuildSystem/BuildCameraComponent.h"
#include "Game/Core/BuildSystem/BuildController.h"
#include "Game/Core/BuildSystem/BuildRootObject.h"
#include "Game/Core/BuildSystem/BuildSaveModule.h"
#include "Game/Core/BuildSystem/ConstructController.h"
#include "Game/Core/BuildSystem/MatrixManager.h"
#include "Game/Core/BuildSystem/RaycastSelection.h"
#include "Game/Core/BuildSystem/Replace/ReplaceModule.h"
#include "Game/Core/BuildSystem/SerialObject.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/ECS/Systems/BalanceSystem.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/Core/ECS/Systems/BuildingSystem.h"
#include "Game/Core/ECS/Systems/DestroySystem.h"
#include "Game/Core/ECS/Systems/DissolveSystem.h"
#include "Game/Core/ECS/Systems/UpgradeSystem.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "Game/Environment/Effector/MaterialSwapEffector.h"
#include "engine/physics/BoxCollider.h"
#include "support/GameSlice.h"

namespace BuildTests {

using namespace Game::BuildSystem;
using Game::Core::Development::Components::GameIdComponent;
using SciptableObjects::Buildings::CarcassData;
using SciptableObjects::Buildings::CarcassDot;

constexpr int kFoundationItem = 15000003;  // CaneFoundation
constexpr int kWallItem = 15000005;        // CaneWall
constexpr int kTableItem = 15000001;       // WorkTable
constexpr const char* kGround = "Terrain";

class BuildScene : public CraftTests::CraftActionsScene {
protected:
    // `withCombat`: the balance, upgrade, battle and dissolve systems too, and a player entity.
    explicit BuildScene(bool withCombat = false) {
        if (const char* content = std::getenv("ISLES_CONTENT_DIR"))
            std::filesystem::copy_file(std::string(content) + "/BalanceUltimate.db",
                                       Engine::Paths::PersistentFolder() + "/BalanceUltimate.db",
                                       std::filesystem::copy_options::overwrite_existing);
        carcass = std::make_shared<CarcassData>("FoundationCarcass");
        carcass->Dots = {
            Dot(BuildType::Foundation, {2, 0, 0}, {2, 0, 0}), Dot(BuildType::Foundation, {-2, 0, 0}, {-2, 0, 0}),
            Dot(BuildType::Wall, {1, 0.25f, 0}, {1, 1, 0}), Dot(BuildType::Wall, {-1, 0.25f, 0}, {-1, 1, 0}),
            Dot(BuildType::Stairs, {0, -1, 2}, {1, -1, 0})};
        Part("CaneFoundation", BuildType::Foundation, {kGround}, true);
        Part("CaneWall", BuildType::Wall, {}, false, Engine::Vector3(2.0f, 2.0f, 0.2f));
        Part("CaneFloor", BuildType::Floor, {"Builded"}, false);
        Part("WoodenStairs", BuildType::Stairs, {}, false, {2.0f, 0.5f, 2.0f}, 3);
        templates->Register("WorkTable", [](Engine::SceneObject& o) {
            o.AddComponent<Game::Core::Development::Components::BalanceIdComponent>()->SetBalanceId("WorkTable");
            o.AddComponent<Patterns::ECS::GameEntity>();
            auto* part = o.AddComponent<BuildObjectComponent>();
            part->tags = {kGround};
            o.AddComponent<Game::Modules::Pickupable::ReplaceModule>();
            o.AddComponent<Engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        });
        auto* prefabs = PrefabsManager::Instance();
        prefabs->PrefabsList = std::make_shared<PrefabsManager::GameObjectList>();
        for (const char* name : {"CaneFoundation", "CaneWall", "CaneFloor", "WoodenStairs", "WorkTable"})
            prefabs->PrefabsList->AddModule(Engine::Ref<Engine::SceneObject>(templates->Get(name)));
        {
            Engine::Runtime::Batch batch(*runtime);
            using namespace Game::Core::Development::Systems;
            Testing::GameSlice game("BuildSystems");
            game.Add<GameIdentifierSystem>();
            if (withCombat) {
                game.Add<BalanceSystem>();
                game.Add<UpgradeSystem>();
            }
            game.Add<BuildingSystem>();
            if (withCombat) {
                game.Add<BattleSystem>();
                game.Add<DissolveSystem>();
                Engine::SceneObject::Create("Player")->AddComponent<Game::Player::PlayerObject>();
            }
            game.Add<DestroySystem>();
            // The registry is the crafting scene's, on its own systems object.
            game.Collect(runtime->FindObjectOfType<Patterns::ECS::EntityManager>());
            auto* ground = Engine::SceneObject::Create("Ground");
            ground->SetTag(kGround);
            ground->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
            ground->AddComponent<Engine::BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
            auto* hubObject = Engine::SceneObject::Create("Building");
            hub = hubObject->AddComponent<BuildController>();
            auto* placing = Engine::CreateChild(*hubObject, "Construct");
            placement = placing->AddComponent<ConstructController>();
            placement->BuildEffector = placing->AddComponent<Game::Environment::Effector::MaterialSwapEffector>();
            placement->CarcassData = std::make_shared<CarcassData>("RotationSteps");
            placement->CarcassData->RotationSteps = {Step(BuildType::Foundation), Step(BuildType::Wall)};
            Engine::CreateChild(*hubObject, "Matrices")->AddComponent<MatrixManager>();
            hub->raycastSelection = Engine::CreateChild(*hubObject, "Selector")->AddComponent<RaycastSelection>();
            hub->Reset();
            camera = Engine::SceneObject::Create("BuildCamera");
            Aim({0.0f, 3.0f, -4.0f}, {30.0f, 0.0f, 0.0f});
            camera->AddComponent<BuildCameraComponent>();
        }
        Frame();
        log.Clear();
    }
    ~BuildScene() override {
        ConstructController::OnControllerState().Clear();
        ConstructController::OnStructurePlaced().Clear();
    }

    static CarcassDot Dot(BuildType type, Engine::Vector3 world, Engine::Vector3 cells) {
        CarcassDot dot;
        dot.BuildType = type;
        dot.WorldLocalDelta = world;
        dot.MatrixLocalDelta = cells;
        return dot;
    }
    static SciptableObjects::Buildings::CarcassRotationStep Step(BuildType type) {
        SciptableObjects::Buildings::CarcassRotationStep step;
        step.BuildType = type;
        step._rotationStep = {0.0f, 90.0f, 0.0f};
        return step;
    }
    void Part(const std::string& name, BuildType type, std::vector<std::string> tags, bool root,
              Engine::Vector3 box = {2.0f, 0.5f, 2.0f}, int height = 1) {
        templates->Register(name, [this, type, tags, root, box, height](Engine::SceneObject& o) {
            o.AddComponent<Patterns::ECS::GameEntity>();
            BuildObjectComponent* part = nullptr;
            if (root) {
                auto* r = o.AddComponent<BuildRootObject>();
                r->CarcassAsset = carcass;
                part = r;
            } else {
                part = o.AddComponent<BuildObjectComponent>();
            }
            part->BuildType = type;
            part->tags = tags;
            part->Size = {0, height, 0};
            Engine::CreateChild(o, "Box")->AddComponent<Engine::BoxCollider>()->SetSize(box);
        });
    }

    void Aim(Engine::Vector3 position, Engine::Vector3 euler) {
        camera->GetTransform().SetPosition(position);
        camera->GetTransform().SetEulerAngles(euler);
    }
    // The placement in progress, or null.
    PlacingData* Current() const { return placement->PlacingData().get(); }
    BuildObjectComponent* Ghost() const { return Current() ? Current()->BuildObject.Get() : nullptr; }
    // A placement of a copy of the template, from the item record (none: no source).
    PlacingDataPtr Place(const std::string& name, Game::Inventory::ItemRecordPtr record = nullptr) {
        auto* copy = Patterns::Pool::SmartPool::Instance()->Spawn(templates->Get(name), &hub->GetTransform());
        auto data = std::make_shared<PlacingData>(placement, &camera->GetTransform(),
                                                  copy->GetComponent<BuildObjectComponent>(), std::move(record));
        placement->TurnOn(data);
        return data;
    }
    // A root standing in its own matrix at the position (as a loaded one does).
    BuildRootObject* Root(Engine::Vector3 position) {
        auto* copy = Patterns::Pool::SmartPool::Instance()->Spawn(templates->Get("CaneFoundation"));
        copy->GetTransform().SetPosition(position);
        auto* root = copy->GetComponent<BuildRootObject>();
        EXPECT_TRUE(MatrixManager::Instance()->NewElement(nullptr, root, nullptr));
        root->Place(false, false);
        return root;
    }
    static std::int32_t IdOf(const BuildObjectComponent* part) {
        auto* id = part->Owner()->GetComponent<GameIdComponent>();
        return id ? id->HandlerId() : 0;
    }
    std::shared_ptr<CarcassData> carcass;
    BuildController* hub = nullptr;
    ConstructController* placement = nullptr;
    Engine::SceneObject* camera = nullptr;
};

}  // namespace BuildTests
