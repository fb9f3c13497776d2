#pragma once
// The crafting controller over CraftModel. This part holds the shared door to the recipe tables and to
// the process rows of the slot's table "CraftingData", which the model, the workbenches, the extractor
// and the developer panel use without a controller instance; the player's crafting actions build on it.
//
// Recipes (the design tables through the data service's cache; none when a table has no rows):
//   GetAllRecipes(), GetAvailableRecipes(type) (the "CraftPivot" rows of one workbench type, 0 by
//   hand), GetCraftRecords(recipeId) / GetCraftRecords(pivot) (the "CraftTable" rows of the recipe; a
//   null pivot logs the exception "GetCraftRecords -> Null Parameter").
// Process rows (the current slot's game database; none while no slot is open, with an error line):
//   LoadData(id): the cached record of that place, or null.
//   CreateCraftingProcessData(id, multiply, pivot): a process of the first row of `pivot` (its
//   RecepieId, and its Time for one craft) started now on the game clock, written with
//   insert-or-replace. The place keeps one record: a cached record of the same id is taken out of the
//   cache and cleared first (holders see no process), so LoadData answers the new one.
//   CreateImmediateCraftingData(id, pivot): the same with 1 s for one craft and multiplier 1.
//   DeleteData(data): deletes the row and its cache entry, then clears the record; null logs the error
//   "[CraftManager] -> Delete Data NULL".
// A refused write is logged and answers null (create) or leaves the record as it was (delete).
#include <cstdint>
#include <memory>
#include <optional>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/CraftSystem/CraftProcessData.h"
#include "Game/Core/CraftSystem/CraftRuntimeData.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Craft {

class CraftController : public Architecture::Core::Controller::ControllerMono<CraftModel> {
public:
    using ProcessPtr = std::shared_ptr<CraftProcessData>;
    using PivotPtr = std::shared_ptr<Game::DataBase::Classes::CraftPivot>;

    static CraftPivots GetAllRecipes();
    static std::optional<CraftPivots> GetAvailableRecipes(std::int32_t workbenchType);
    static std::optional<CraftRecords> GetCraftRecords(std::int32_t recipeId);
    static std::optional<CraftRecords> GetCraftRecords(const PivotPtr& pivot);

    static ProcessPtr LoadData(std::int32_t instanceId);
    static ProcessPtr CreateCraftingProcessData(std::int32_t instanceId, std::int32_t multiply,
                                                const CraftPivots& pivot);
    static ProcessPtr CreateImmediateCraftingData(std::int32_t instanceId, const CraftPivots& pivot);
    static void DeleteData(const ProcessPtr& data);

private:
    static ProcessPtr WriteNewProcess(std::int32_t instanceId, std::int32_t multiply, float timeForOne,
                                      const CraftPivots& pivot);
    // Insert-or-replace of the record (nothing calls it yet); null logs
    // "[CraftManager] -> SaveGameFiles Data NULL".
    static void SaveData(const ProcessPtr& data);
};

ENGINE_TYPE(CraftController, "Game.Craft.CraftController").Base<Engine::Component>();

}  // namespace Game::Craft
