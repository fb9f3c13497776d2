#pragma once
// Recipe rows the crafting tests add to the cached design tables; rows of one recipe id form one recipe.
#include <memory>

#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/DataBase/Classes/CraftPivot.h"
#include "Game/Core/DataBase/Classes/CraftRecord.h"
#include "Game/Core/DataBase/DataBaseManager.h"

namespace CraftTests {

// One result row of a recipe.
inline std::shared_ptr<Game::DataBase::Classes::CraftPivot> AddRecipeRow(int recipeId, int playerLevel,
                                                                         int workbenchType, int workbenchLevel,
                                                                         float time, int resultId,
                                                                         int resultCount = 1) {
    auto row = std::make_shared<Game::DataBase::Classes::CraftPivot>(resultId, resultCount);
    row->RecepieId = recipeId;
    row->PlayerLevel = playerLevel;
    row->WorkbenchType = workbenchType;
    row->WorkbenchLevel = workbenchLevel;
    row->Time = time;
    Game::DataBase::DataBaseManager::BalanceDataBase()->Table<Game::DataBase::Classes::CraftPivot>()->push_back(row);
    return row;
}

inline void AddIngredientRow(int recipeId, int resourceId, int count) {
    auto row = std::make_shared<Game::DataBase::Classes::CraftRecord>();
    row->RecepieId = recipeId;
    row->ResourceId = resourceId;
    row->ResourceCount = count;
    Game::DataBase::DataBaseManager::BalanceDataBase()->Table<Game::DataBase::Classes::CraftRecord>()->push_back(row);
}

// Every row of the recipe, as the crafting model selects them.
inline Game::Craft::CraftPivots RecipeRows(int recipeId) {
    Game::Craft::CraftPivots rows;
    for (const auto& row : Game::Craft::CraftController::GetAllRecipes())
        if (row->RecepieId == recipeId) rows.push_back(row);
    return rows;
}

}  // namespace CraftTests
