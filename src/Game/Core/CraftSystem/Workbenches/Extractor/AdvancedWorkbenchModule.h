#pragma once
// The extractor's module: a workbench that turns a resource stack in its one-slot source storage into
// the product of its bench type's recipe, unit by unit, into its one-slot target storage.
//
// - SourceStorage() / TargetStorage(): the registry storages of handler id = the entity's id and id + 1
//   (one slot each), made on the first access once the entity has a non-zero id (else none, tried again
//   next time). Making the target reserves id + 1 with the entity identity system, so no entity gets it.
//   The first frame tries to make the source once.
// - ResourceId(): the resource of the first ingredient row of the first recipe of the bench's type.
// - GetSourcePivot(record): the first recipe of the bench's type whose only ingredient is the record's
//   item; a recipe with other than one ingredient logs the exception "Balance Error" and is skipped.
//   CanTransfer(record): such a recipe exists.
// - ItemMoved(storage, record): the whole stack into slot 0 of the source (merged onto the same item,
//   else exchanged with what lies there; "No Empty Space" is logged when the slot is taken), then a new
//   process.
// - CreateCraftProcess(item, pivot, ingredient): each derived when null (the source's first stack, its
//   recipe, the recipe's first ingredient); multiplier = count / ResourceCount. A stack below one unit
//   starts nothing and ends a held process. Otherwise a new process row replaces the bench's old one.
// - CheckCraftComplete(): with a process whose past time is above one unit time, hands over the whole
//   units done (never more than the multiplier), then starts a new process for what is left.
// - CompleteCraft(n): at most the units the source stack still covers; the product into the target and
//   the resource out of the source as one storage unit, or "cant complete craft" and nothing moves;
//   then ResetData. No source stack: "discardRecord == null "; no recipe: "CompleteCraft Pivot Not
//   Found" and the process stays.
// - ResetData(): "Reset Data"; the process row is deleted. ShouldResetCraft(): a process and an empty
//   source.
// - OpenWorkbench(): the extractor panel of the inventory menu, the stored process, this bench as the
//   workbench controller's extractor, CheckCraftComplete. DisableWorkbench(): no extractor selected.
// - IsReceiverActive(): not supported; logs an error and answers false.
// As an item receiver (its own panel does not go through the item-transfer panel): RequiredItems() and
// DefaultIconName() name the resource (none without one), Description() is empty.
#include <cstdint>
#include <memory>

#include "Game/Core/CraftSystem/Workbenches/WorkbenchModule.h"
#include "Game/Core/DataBase/Classes/CraftPivot.h"
#include "Game/Core/DataBase/Classes/CraftRecord.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "Game/UI/IGameItemReceiver.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Craft {
class CraftController;
}

namespace Game::Craft::Workbenches {

class AdvancedWorkbenchModule : public WorkbenchModule, public Game::UI::IGameItemReceiver {
public:
    using StoragePtr = std::shared_ptr<Game::Inventory::ItemStorage>;
    using ItemRecordPtr = Game::Inventory::ItemRecordPtr;
    using PivotPtr = std::shared_ptr<Game::DataBase::Classes::CraftPivot>;
    using IngredientPtr = std::shared_ptr<Game::DataBase::Classes::CraftRecord>;
    static constexpr std::int32_t SlotLimit = 1;

    const StoragePtr& SourceStorage();
    const StoragePtr& TargetStorage();
    std::int32_t ResourceId();
    static Game::Craft::CraftController* CraftController();

    void OpenWorkbench() override;
    void DisableWorkbench();
    bool CanTransfer(const ItemRecordPtr& record) override { return GetSourcePivot(record) != nullptr; }
    PivotPtr GetSourcePivot(const ItemRecordPtr& record);
    void ItemMoved(Game::Inventory::ItemStorage& source, const ItemRecordPtr& record) override;
    void CreateCraftProcess(ItemRecordPtr item = nullptr, PivotPtr pivot = nullptr, IngredientPtr record = nullptr);
    void CheckCraftComplete();
    void CompleteCraft(std::int32_t multi);
    void ResetData();
    bool ShouldResetCraft();
    bool IsReceiverActive() const override;
    std::vector<std::string> RequiredItems() const override;
    std::string Description() const override { return {}; }
    std::string DefaultIconName() const override;

    void OnStart() override;

private:
    std::int32_t EntityId() const;
    // The first ingredient row of the recipe, or null.
    static IngredientPtr FirstIngredient(const PivotPtr& pivot);
    ItemRecordPtr FirstSource();

    StoragePtr sourceStorage_;
    StoragePtr targetStorage_;
};

ENGINE_TYPE(AdvancedWorkbenchModule, "Game.Craft.Workbenches.AdvancedWorkbenchModule")
    .Base<WorkbenchModule>()
    .Implements<Game::UI::IGameItemReceiver>();

}  // namespace Game::Craft::Workbenches
