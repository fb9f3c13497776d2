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
//   CreateImmediateCraftingData(id, pivot, taken): the same with 1 s for one craft and multiplier 1,
//   and the row keeps what the instant craft took (a cancel, even after a restart, gives back that).
//   DeleteData(data): deletes the row and its cache entry, then clears the record; null logs the error
//   "[CraftManager] -> Delete Data NULL".
// A refused write is logged and answers null (create) or leaves the record as it was (delete).
//
// The player's actions (an instance in the game scene; Instance() reads none once it is destroyed):
// - The place in use: CurrentInstanceId() is the persistent id of the open workbench (else the open
//   extractor), 0 by hand. ProcessWorkbench, on the workbench controller's OnWorkbenchChanged, gives
//   the model that place's type, level and process, then raises OnWorkbenchChanged(type).
// - TryStartCraft(data): refused while the place has a process (a second start would lose the first
//   craft's ingredients) and unless CanCraft is Yes; then multiplier x each ingredient leaves the
//   inventory (smallest stacks first) and the process row is written, as one unit.
// - ImmediateCraft(data, price): the same refusal for a running process, and for any CanCraft but Yes
//   and ResourceLack (coins pay for lacking resources only); "Not enough gold!" when "HARD" cannot
//   pay; else the ingredients through the recipe tree and a one-second process, then the coins.
// - TakeCrafted(process, tips): the results go in only when all of them fit together; then the row is
//   deleted, OnItemTook(first result) and CraftCompleteEvent(first result, place). Otherwise nothing
//   is added and the process stays; "Inventory is full!" only when `tips`. "Craft" / "Finished" is sent
//   per result per attempt. A process whose recipe has no result rows is cancelled with a refund.
// - CancelCraft(): the row is deleted first, then the full ingredients x multiplier are refunded. An
//   instant craft gives back only what it took from the inventory, and its coins (the part the coins
//   paid for never comes back as items).
// - AccelerateCraft(): price CalculateAccelerationHardCost() (whole seconds left / 12, + 1); short of
//   coins opens the shop; else the end moves 12 s per coin earlier and the row is written at once.
// - RemoveRecord(row, m, isAdd): a refund that does not fit is spilled in a sack next to the player
//   (DropManager); only without a drop manager is it lost, with an error naming it.
// A hand craft hands itself out when it completes; at load the hand process is given to the model.
#include <cstdint>
#include <memory>
#include <optional>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/CraftSystem/CraftProcessData.h"
#include "Game/Core/CraftSystem/CraftRuntimeData.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Craft::Workbenches {
class WorkbenchController;
class WorkbenchModule;
}  // namespace Game::Craft::Workbenches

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
    static ProcessPtr CreateImmediateCraftingData(std::int32_t instanceId, const CraftPivots& pivot,
                                                  CraftProcessData::Taken taken = {});
    static void DeleteData(const ProcessPtr& data);

    static CraftController* Instance() { return instance_.Get(); }
    // Set in the scene, else looked up in Inject.
    Engine::Ref<Workbenches::WorkbenchController> WorkbenchController;
    static Engine::Event<std::int32_t>& OnWorkbenchChanged();
    static Engine::Event<const Game::Inventory::ItemRecordPtr&>& OnItemTook();
    std::int32_t CurrentInstanceId() const;

    static void RemoveRecords(const std::optional<CraftRecords>& craftRecords, std::int32_t multiplier, bool isAdd);
    // The number of items that left the inventory (a removal) or went into it or a sack (a refund).
    static std::int32_t RemoveRecord(const Game::DataBase::Classes::CraftRecord& craftRecord, std::int32_t multiplier,
                                     bool isAdd);

    void TryStartCraft(const Game::Craft::CraftRuntimeData& craftData);
    void CancelCraft();
    std::int32_t CalculateAccelerationHardCost() const;
    void AccelerateCraft();
    void ImmediateCraft(const Game::Craft::CraftRuntimeData& craftData, std::int32_t price);
    void TakeCrafted(const ProcessPtr& craftProcess, bool tips);

    void OnCreate() override;
    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void ProcessWorkbench(Workbenches::WorkbenchModule* value);
    void ProcessCraftComplete();
    void ListenLoad(int id);
    // The place's process (the model's, else its stored row), when it is one.
    bool PlaceHasProcess() const;
    // PlaceHasProcess, with the warning that `what` was refused.
    bool RefusedWhileRunning(const char* what) const;
    // Deletes the row, then refunds the ingredients; the model lets go of it.
    void CancelProcess(const ProcessPtr& process);
    // Adds each removal to `taken` (item id, count), so a cancel gives back what really left.
    void RemoveThroughRecipeTree(const std::optional<CraftRecords>& records, std::int32_t count, int depth,
                                 CraftProcessData::Taken& taken);

    static inline Engine::Ref<CraftController> instance_;
    Engine::EventToken load_;
    Engine::EventToken complete_;
    Engine::EventToken workbench_;

    // A row without an instant craft's account that an instant craft wrote (1 s, multiplier 1, for a
    // recipe of another time): a row stored before the account was.
    static bool IsInstantCraftRow(const CraftProcessData& process);
    static ProcessPtr WriteNewProcess(std::int32_t instanceId, std::int32_t multiply, float timeForOne,
                                      const CraftPivots& pivot,
                                      std::optional<CraftProcessData::Taken> taken = std::nullopt);
    // Insert-or-replace of the record (an acceleration); null logs
    // "[CraftManager] -> SaveGameFiles Data NULL".
    static bool SaveData(const ProcessPtr& data);
};

ENGINE_TYPE(CraftController, "Game.Craft.CraftController").Implements<Architecture::Core::Controller::IController>();

}  // namespace Game::Craft
