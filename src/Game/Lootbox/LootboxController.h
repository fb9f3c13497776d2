#pragma once
// Opens lootboxes: the roulette screen shows a box lying in a storage (the inbox or the inventory),
// each roll takes one unit of it and grants one weighted result. A scene controller over LootboxModel;
// Instance() is set at injection and reads none once the controller is gone.
//
// - Initialize(record, storage): the box record becomes ActiveRecord (the storage's own row, so its
//   count follows the rolls), the storage CurrentStorage (the inventory when none is given); shows the
//   roulette with the count and the box's contents (GetBalance), raises OnInitialize.
// - GetBalance(record): a LootBox (9) from its "Lootbox" design record, anything else from the shop
//   boxes of the model; results whose item id names no item are left out with a warning, and a box
//   without a usable result has no contents (null).
// - Begin(record, result): the roll, as one storage unit: one unit of the box leaves CurrentStorage and
//   the drawn result, with 20 units of a weapon's supply, goes into the inbox. So an autosave or the
//   end of the game between the roll and the collect loses nothing. False (nothing changed) when the
//   box unit could not be taken or the inbox write failed.
// - Finish(result, storage): the player collects the result: into the inventory it moves out of the
//   inbox (what the inventory does not take stays there); into the inbox it stays. Then
//   OnRecordChanged(ActiveRecord).
// - CanOpen(itemId) / GetLootbox(itemId): the count / the first inbox record of that item (0 / null).
// The context menu's "Open" of an inventory box (item type 9) calls Initialize over the inventory.
// OnBeginRoll is declared for the roulette's subscribers; nothing raises it.
#include <cstdint>
#include <memory>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "Game/Lootbox/Data/ILootbox.h"
#include "Game/Lootbox/LootboxModel.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {
class OpenPackUIController;
}

namespace Game {

class LootboxController : public Architecture::Core::Controller::ControllerMono<LootboxModel> {
public:
    using ItemRecordPtr = Game::Inventory::ItemRecordPtr;
    using StoragePtr = std::shared_ptr<Game::Inventory::ItemStorage>;
    static constexpr std::int32_t SupplyCount = 20;

    static LootboxController* Instance() { return instance_.Get(); }
    static Engine::Event<>& OnBeginRoll();
    static Engine::Event<const ItemRecordPtr&>& OnRecordChanged();
    Engine::Event<const ItemRecordPtr&> OnInitialize;

    ItemRecordPtr ActiveRecord;
    StoragePtr CurrentStorage() const;
    void SetCurrentStorage(StoragePtr storage) { _currentStorage = std::move(storage); }
    // The roulette screen, found through the screens on first use and kept while it exists.
    Game::UI::OpenPackUIController* uiController();

    using ControllerMono::Initialize;
    void Initialize(ItemRecordPtr inventoryRecord, StoragePtr storage);
    void OpenUI();
    std::shared_ptr<ILootbox> GetBalance(const ItemRecordPtr& inventoryRecord) const;
    bool Begin(const ItemRecordPtr& rec, const ItemRecordPtr& result);
    void Finish(const ItemRecordPtr& record, const StoragePtr& itemStorage);
    std::int32_t CanOpen(std::int32_t itemId) const;
    ItemRecordPtr GetLootbox(std::int32_t itemId) const;

    void Inject() override;

private:
    // The roulette panel through the shop canvas and its panel parent (none without the screens).
    Game::UI::OpenPackUIController* ShowRoulette();

    static inline Engine::Ref<LootboxController> instance_;
    StoragePtr _currentStorage;
    Engine::Ref<Game::UI::OpenPackUIController> _uiController;
};

ENGINE_TYPE(LootboxController, "Game.LootboxController").Implements<Architecture::Core::Controller::IController>();

}  // namespace Game
