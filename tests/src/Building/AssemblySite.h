#pragma once
// An assembly site for tests: the design rows of the site item "AssemblySite" (5 Wood and 2 Stone make a
// WoodenWall), the controller over its own upgrade model, and site entities under a persistent id.
#include <memory>

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleController.h"
#include "Game/Core/BuildSystem/Upgrade/UpgradeModel.h"
#include "Game/Core/DataBase/Classes/UpgradeBalance.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/UltimateData.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace AssemblyTests {

using Game::BuildSystem::ConstructionAssemble::AssembleComponent;
using Game::BuildSystem::ConstructionAssemble::AssembleController;

constexpr int kSiteItem = 15009901;
constexpr int kTargetItem = 15010006;
constexpr int kSiteRecipe = 9401;

// The design rows (added to the cached tables) and the controller, over the scene's upgrade model (it
// reads its rows again) or a model of its own.
inline AssembleController* AddAssembly(Engine::Runtime& runtime, int wood, int woodCount, int stone, int stoneCount) {
    auto db = Game::DataBase::DataBaseManager::BalanceDataBase();
    db->Table<Patterns::Portable::SQLiteDatabase::UltimateData>()->push_back(
        std::make_shared<Patterns::Portable::SQLiteDatabase::UltimateData>(kSiteItem, "Name", "AssemblySite"));
    auto row = std::make_shared<Game::DataBase::Classes::UpgradeBalance>();
    row->RecepieId = kSiteRecipe;
    row->SourceObjectId = kSiteItem;
    row->TargetObjectId = kTargetItem;
    db->Table<Game::DataBase::Classes::UpgradeBalance>()->push_back(row);
    for (auto [id, count] : {std::pair{wood, woodCount}, std::pair{stone, stoneCount}}) {
        auto ingredient = std::make_shared<Game::DataBase::Classes::CraftRecord>();
        ingredient->RecepieId = kSiteRecipe;
        ingredient->ResourceId = id;
        ingredient->ResourceCount = count;
        db->Table<Game::DataBase::Classes::CraftRecord>()->push_back(ingredient);
    }
    Engine::Runtime::Batch batch(runtime);
    auto* host = Engine::SceneObject::Create("Assembly");
    if (auto* model = runtime.FindObjectOfType<Game::BuildSystem::Upgrade::UpgradeModel>())
        model->Initialize();
    else
        host->AddComponent<Game::BuildSystem::Upgrade::UpgradeModel>();
    auto* controller = host->AddComponent<AssembleController>();
    host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(controller)};
    return controller;
}

// A site entity of the balance name under the persistent id.
inline Patterns::ECS::GameEntity* AddSite(Engine::Runtime& runtime, int id, const char* balance = "AssemblySite") {
    Engine::Runtime::Batch batch(runtime);
    auto* object = Engine::SceneObject::Create("Site");
    object->AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(id);
    object->AddComponent<Game::Core::Development::Components::BalanceIdComponent>()->SetBalanceId(balance);
    object->AddComponent<AssembleComponent>();
    return object->AddComponent<Patterns::ECS::GameEntity>();
}

}  // namespace AssemblyTests
