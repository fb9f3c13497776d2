#pragma once
// The build mode's tools over the build scene with its combat systems and a player: "Destroy" and
// "Replace" under the hub, and "Upgrade" (model with a highlight, controller, a popup with its two
// buttons and a cost list) on a start list. Design rows: construction health (so that a destroy hit
// kills), and the packaged upgrade rows (CaneWall -> WoodenWall, 8 Plank and 2 Rope).
//
// Templates besides the build scene's: "WoodenWall" (a wall), "SmallChest" (a free-standing chest part,
// Terrain), and the work table now also a workbench. The walls, the table and the chest carry their
// item names as balance ids.
#include <memory>
#include <string>
#include <vector>

#include "BuildScene.h"
#include "Game/Core/BuildSystem/Replace/DestroyBuildController.h"
#include "Game/Core/BuildSystem/Replace/ReplaceManager.h"
#include "Game/Core/BuildSystem/Upgrade/BuildingUpgradePopupUIController.h"
#include "Game/Core/BuildSystem/Upgrade/UpgradeController.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/ECS/Components/UpgradeBalanceComponent.h"
#include "Game/Modules/GameInteractables/ChestModule.h"
#include "engine/ui/Button.h"

namespace BuildTests {

using Game::BuildSystem::Replace::DestroyBuildController;
using Game::BuildSystem::Replace::ReplaceManager;
using Game::BuildSystem::Upgrade::BuildingUpgradePopupUIController;
using Game::BuildSystem::Upgrade::UpgradeController;
using Game::BuildSystem::Upgrade::UpgradeModel;
using Game::Core::Development::Components::UpgradeBalanceComponent;
using Game::Interaction::GameInteractables::ChestModule;

constexpr int kPlank = 11010002;
constexpr int kRope = 11010001;
constexpr int kWoodenWallItem = 15010006;

class BuildModeScene : public BuildScene {
protected:
    BuildModeScene() : BuildScene(true) {
        using Game::DataBase::Classes::SourceBalance;
        auto sources = Game::DataBase::DataBaseManager::BalanceDataBase()->Table<SourceBalance>();
        for (const char* name : {"CaneFoundation", "CaneWall", "WoodenWall", "WorkTable", "SmallChest"}) {
            auto row = std::make_shared<SourceBalance>(name);
            row->SetMaxHealth(100);
            sources->push_back(row);
        }
        Part("WoodenWall", BuildType::Wall, {}, false, Engine::Vector3(2.0f, 2.0f, 0.2f));
        templates->Register("SmallChest", [](Engine::SceneObject& o) {
            o.AddComponent<Patterns::ECS::GameEntity>();
            o.AddComponent<BuildObjectComponent>()->tags = {kGround};
            o.AddComponent<ChestModule>();
            o.AddComponent<Engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        });
        for (const char* name : {"CaneWall", "WoodenWall", "SmallChest"})
            templates->Get(name)->AddComponent<Game::Core::Development::Components::BalanceIdComponent>()->SetBalanceId(
                name);
        templates->Get("WorkTable")->AddComponent<CraftTests::WorkbenchModule>();
        for (const char* name : {"WoodenWall", "SmallChest"})
            PrefabsManager::Instance()->PrefabsList->AddModule(Engine::Ref<Engine::SceneObject>(templates->Get(name)));
        {
            Engine::Runtime::Batch batch(*runtime);
            Engine::SceneObject& hubObject = *hub->Owner();
            destroyer = Engine::CreateChild(hubObject, "Destroy")->AddComponent<DestroyBuildController>();
            mover = Engine::CreateChild(hubObject, "Replace")->AddComponent<ReplaceManager>();
            destroyer->selector = mover->selector = hub->raycastSelection;
            Engine::SceneObject* upgrade = Engine::CreateChild(hubObject, "Upgrade");
            model = upgrade->AddComponent<UpgradeModel>();
            model->outliner = upgrade->AddComponent<Game::Environment::Effector::OutlineEffector>();
            upgrades = upgrade->AddComponent<UpgradeController>();
            upgrades->selector = hub->raycastSelection;
            Engine::SceneObject* popupObject = Engine::CreateChild(hubObject, "UpgradePopup");
            popup = popupObject->AddComponent<BuildingUpgradePopupUIController>();
            popup->Reset();
            popup->_upgradeButton = Engine::CreateChild(*popupObject, "Upgrade")->AddComponent<Engine::Button>();
            upgrades->_uiController = popup;
            upgrade->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(upgrades)};
            hub->Reset();
        }
        Frame();
        log.Clear();
    }

    // The next free spot on the ground, then a placement of the template accepted there.
    BuildObjectComponent* Stand(const std::string& name) {
        Aim({static_cast<float>(spot += 3), 3.0f, -4.0f}, {30.0f, 0.0f, 0.0f});
        auto data = Place(name);
        EXPECT_TRUE(placement->Accept()) << name << "\n" << log.Dump();
        return data->BuildObject.Get();
    }
    // The part joins the root's matrix at the cells (as a snapped placement would).
    BuildObjectComponent* Join(BuildObjectComponent* root, const std::string& name, Engine::Vector3 cells,
                               Engine::Vector3 position = {}) {
        auto* copy = Patterns::Pool::SmartPool::Instance()->Spawn(templates->Get(name));
        copy->GetTransform().SetPosition(position);
        auto* part = copy->GetComponent<BuildObjectComponent>();
        const CarcassDot dot = Dot(part->BuildType, {}, cells);
        EXPECT_TRUE(MatrixManager::Instance()->NewElement(root, part, &dot)) << name << "\n" << log.Dump();
        part->Place(false, false);
        return part;
    }
    // The build selector reports the part under the aim.
    void Aimed(BuildObjectComponent* part) { hub->RaycastSelection()->SetBuildObject(part); }
    static ChestModule* ChestOf(BuildObjectComponent* part) { return part->Owner()->GetComponent<ChestModule>(); }
    // The design-data name of the part's object (the template name before "(Clone)").
    static std::string KindOf(const BuildObjectComponent* part) {
        const std::string& name = part->Owner()->Name();
        return name.substr(0, name.find('('));
    }
    // The hit the destroy queued on the part, or none.
    static Game::Core::Development::Systems::BattleSystem::DamageComponent* QueuedHit(BuildObjectComponent* part) {
        return part->Owner()->GetComponent<Game::Core::Development::Systems::BattleSystem::DamageComponent>();
    }

    DestroyBuildController* destroyer = nullptr;
    ReplaceManager* mover = nullptr;
    UpgradeModel* model = nullptr;
    UpgradeController* upgrades = nullptr;
    BuildingUpgradePopupUIController* popup = nullptr;
    int spot = 0;
};

}  // namespace BuildTests
