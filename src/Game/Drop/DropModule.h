#pragma once
// The drop table of a world object that gives items (a resource, a creature's carcass, a farm plot, a
// fishing spot, an arrow on the ground, a construction taken back, a spill sack), and its rolls. A
// module of the object's entity that hosts the gather option (DropInteraction).
//
//   module->Initialize(sourceBalance);   // the table from the design rows of its SourceName
//   module->AddOrDrop();                 // roll, hand out, spill what does not fit, OnDropProcessed
//
// Binding the table, Initialize(data) (a null record: Initialize(BalancePtr())):
//   Balance = data; with a record, its "SourceDrop" rows (SourceName compared exactly, table order)
//   become the table; without a record or rows, InitializeSourceItem(data). A row whose DropName is no
//   item is left out with a warning (it would store rows of item -1). With a record whose
//   InteractTime is above 0, the first hosted gather option (created when there is none) gets that
//   time, is switched on when the record CanPickup, and is bound to this module.
// The source item, InitializeSourceItem(data): the table becomes one unit (rate 1) of the item named
//   GetBalanceId(data) when that is an item; otherwise the table stays and, unless the name is
//   "Sack", the error "[DropModule] Drop Not Found " + name is logged. GetBalanceId: the record's
//   SourceName, else the entity's BalanceId, else its BalanceIdComponent's; an empty result on an
//   object named "Sack" / "Sack(Clone)" gives "Sack", on any other the error
//   "[DropModule] SourceName Is Empty: " + object name.
// The rolls (every draw is Engine::Random::Value(), a float in [0, 1]):
//   Randomize: every entry in order, r <= Rate drops (a rate of 1 always does, 0 only for r == 0);
//   drops of one item id merge into the first record of that id; records keep first-occurrence order.
//   RandomizeSingle: entries in order, the first with Rate > r is the only drop; later ones draw
//   nothing. A null table logs the exception "Null " + object name, a null entry "Null drop" + object
//   name; both give nothing. Counts are the table's.
// The hand-out (AddOrDrop / AddSingleDrop): the rolled records go to DropManager::AddDrop, what did not
//   fit is spilled into a sack at ExtraDropPosition(), then OnDropProcessed (also for an empty roll).
//   Without a drop manager in the scene nothing is stored: an error names every record.
// ExtraDropPosition: the first hosted gather option's IconWorldPosition, else the object's position
//   plus (0, 1, 0).
// OnDropEnabled / OnDropDisabled (class-wide) are raised with the module on every enable and disable.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponentManager.h"
#include "Game/Core/DataBase/Classes/DropItem.h"
#include "Game/Core/DataBase/Classes/IBalance.h"
#include "Game/Core/Storage/IItemStorage.h"
#include "Game/Drop/DropInteraction.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"

namespace Game::Drop {

class DropModule : public Patterns::Modularity::LogicComponentManager<DropInteraction, Patterns::ECS::GameEntity> {
public:
    using DropItemPtr = std::shared_ptr<Game::DataBase::Classes::DropItem>;
    using DropTable = std::vector<DropItemPtr>;
    using BalancePtr = std::shared_ptr<Game::DataBase::Classes::IDropBalance>;
    using Records = std::vector<Game::Inventory::ItemRecordPtr>;
    using LogicComponentManager::Initialize;

    // None: not set; none and empty both read as not initialized. A table is replaced, never edited.
    const std::optional<DropTable>& DropItems() const { return _dropItems; }
    void SetDropItems(std::optional<DropTable> items) { _dropItems = std::move(items); }
    bool IsInitialized() const { return _dropItems && !_dropItems->empty(); }

    BalancePtr Balance;
    Engine::Event<> OnDropProcessed;
    static Engine::Event<DropModule*>& OnDropEnabled();
    static Engine::Event<DropModule*>& OnDropDisabled();

    void Initialize(const BalancePtr& data);
    void InitializeSourceItem(const BalancePtr& data);
    void InitializeSingleItem() { InitializeSourceItem(nullptr); }
    // Only with a table: the first hosted gather option (created when there is none) is bound and set.
    void InitializeInteractable(bool isActive);
    void AddOrDrop();
    void AddSingleDrop();

    // One unit of the source's own item, or null with the warning "[DropModule] Source Item Not Found ".
    Game::Inventory::ItemRecordPtr GetSourceItem(const BalancePtr& data);
    std::string GetBalanceId(const BalancePtr& data);
    Records Randomize(const std::optional<DropTable>& dropItems);
    Records RandomizeSingle(const std::optional<DropTable>& dropItems);
    Engine::Vector3 ExtraDropPosition();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string ObjectName() const;
    // Log why a table or an entry gives nothing.
    bool CanRoll(const std::optional<DropTable>& dropItems);
    bool CanDrop(const DropItemPtr& item);
    void WarnNotAnItem(const std::string& itemName);
    // The record of one dropping entry, merged into `records` by item id.
    static void AddDropped(Records& records, const Game::DataBase::Classes::DropItem& item);
    void HandOut(const Records& records);

    std::optional<DropTable> _dropItems;
};

}  // namespace Game::Drop
