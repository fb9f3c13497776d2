#pragma once
// Crafting over a real slot database and the sample design data: the storage registry with an
// inventory of 11 slots, and the crafting model on its own object, its first frame run. Recipes a
// test needs beyond the sample ones join the cached design tables (Recipe, Ingredient).
#include <memory>
#include <string>
#include <vector>

#include "../Storage/StorageFixture.h"
#include "DesignRows.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/DataBase/Classes/CraftPivot.h"
#include "Game/Core/DataBase/Classes/CraftRecord.h"
#include "engine/types/TypeRegistry.h"

namespace CraftTests {

using Game::Craft::CanCraftResult;
using Game::Craft::CraftController;
using Game::Craft::CraftModel;
using Game::Craft::CraftPivots;
using Game::Craft::CraftProcessData;
using Game::Craft::CraftStates;
using Game::DataBase::Classes::CraftPivot;
using Game::DataBase::Classes::CraftRecord;

constexpr int kRope = 11010001;  // hand recipe 1: 3 Fiber, 3 s

template <class E>
std::string Name(E value) {
    return Engine::TypeRegistry::EnumName(value);
}

class CraftScene : public StorageTests::StorageFixture {
protected:
    CraftScene() : StorageFixture(true) {
        inventory = model->GetOrCreateStorage(0, 11);
        craft = Engine::SceneObject::Create("Crafting")->AddComponent<CraftModel>();
        Frame();
    }
    ~CraftScene() override {
        CraftModel::OnStateChanged().Clear();
        CraftModel::OnMultiplierChanged().Clear();
        CraftModel::OnLevelChanged().Clear();
        CraftModel::OnRecipeChanged().Clear();
        CraftModel::OnCraftStarted().Clear();
        CraftModel::OnCraftProgress().Clear();
        CraftModel::OnCraftComplete().Clear();
    }

    void Store(int id, int count) {
        ASSERT_EQ(inventory->Add(Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(id, count)), nullptr);
    }
    // A recipe row added to the cached design table.
    std::shared_ptr<CraftPivot> Recipe(int recipeId, int playerLevel, int workbenchType, int workbenchLevel, float time,
                                       int resultId) {
        return AddRecipeRow(recipeId, playerLevel, workbenchType, workbenchLevel, time, resultId);
    }
    void Ingredient(int recipeId, int resourceId, int count) { AddIngredientRow(recipeId, resourceId, count); }
    static CraftPivots Rows(int recipeId) { return RecipeRows(recipeId); }
    // The next run of the game: the cached process rows are forgotten, so reads go to the file.
    void ForgetCachedProcesses() { Db()->DeleteCache(typeid(CraftProcessData)); }

    std::shared_ptr<StorageTests::ItemStorage> inventory;
    CraftModel* craft = nullptr;
};

}  // namespace CraftTests
