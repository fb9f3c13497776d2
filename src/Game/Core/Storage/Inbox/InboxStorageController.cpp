/*
 * Keeps received items in a single storage and hands them on when the player takes them.
 * TryTakeItem chooses by item type: a box goes to the lootbox controller along with the inbox,
 * anything else to MoveToInventory. That move changes inventory and inbox inside one storage
 * transaction, then reports the part that went across through the static OnItemTook event. The
 * methods reach the storage through InboxStorage, which also keeps it registered.
 */
#include "Game/Core/Storage/Inbox/InboxStorageController.h"

#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Game/Core/Storage/StorageTransaction.h"
#include "Game/Lootbox/LootboxController.h"
#include "engine/log/Debug.h"

namespace Game {

using Game::Constants::ItemTypes;
using Game::Inventory::ItemRecordPtr;
using Game::Inventory::ItemStorage;

Engine::Event<const ItemRecordPtr&>& InboxStorageController::OnItemTook() {
    static Engine::Event<const ItemRecordPtr&> event;
    return event;
}

std::shared_ptr<ItemStorage> InboxStorageController::InboxStorage() {
    if (!_inboxStorage) _inboxStorage = std::make_shared<ItemStorage>(HandlerId, Limit);
    // Tested on each access, not just at creation: this singleton outlives scene loads, so it can
    // meet a registry that does not know the inbox yet.
    if (auto* registry = Game::Inventory::ItemStorageController::Instance())
        if (auto* model = registry->Model(); model && !model->GetStorage(HandlerId)) model->AddStorage(_inboxStorage);
    return _inboxStorage;
}

ItemRecordPtr InboxStorageController::Add(const ItemRecordPtr& record) { return InboxStorage()->Add(record); }

void InboxStorageController::TryTakeItem(const ItemRecordPtr& record) {
    if (!record) return;
    const ItemTypes type = Game::Constants::BalanceConverter::ToItemType(record->Id());
    if (type == ItemTypes::LootBox || type == ItemTypes::ShopLootbox) {
        if (auto* lootboxes = Game::LootboxController::Instance())
            lootboxes->Initialize(record, InboxStorage());
        else
            Engine::Debug::LogError(
                "[InboxStorageController] No lootbox controller: " + record->ToString() + " stays in the inbox", this);
        return;
    }
    MoveToInventory(record);
}

void InboxStorageController::MoveToInventory(const ItemRecordPtr& record) {
    auto inbox = InboxStorage();
    // The record passed in only serves to find the stored row; if that row is already gone, the
    // call ends without effect.
    const ItemRecordPtr stored = inbox->FindStored(record);
    if (!stored) return;
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    if (!inventory) {
        Engine::Debug::LogError("[InboxStorageController] No inventory: " + stored->ToString() + " stays in the inbox",
                                this);
        return;
    }
    // The inventory gets a copy without a slot id, so the inbox slot does not travel along and the
    // stored row stays intact for the steps below.
    ItemRecordPtr moved = stored->Copy();
    moved->SetSlotId(std::nullopt);
    std::int32_t left = 0;
    const bool done = Game::Inventory::StorageTransaction::Run("Inbox MoveToInventory", [&] {
        const ItemRecordPtr rest = inventory->Add(moved);
        left = rest ? rest->Count() : 0;
        if (left >= stored->Count()) return;
        if (left == 0) {
            // Abort is thrown when the inbox row cannot be changed, because an inventory add
            // standing alone would double the stack.
            if (!inbox->Delete(stored))
                throw Game::Inventory::StorageTransaction::Abort("the inbox row was not deleted");
            return;
        }
        stored->SetCount(left);
        if (!inbox->UpdateRecord(stored)) throw Game::Inventory::StorageTransaction::Abort("the rest was not kept");
    });
    if (!done || left >= moved->Count()) return;
    if (left > 0)
        Engine::Debug::LogWarning("[InboxStorageController] The inventory took " +
                                      std::to_string(moved->Count() - left) + " of " + moved->ToString() +
                                      "; the rest waits in the inbox",
                                  this);
    // Cut down to what really moved before listeners see it: with 10 waiting and 4 left over, the
    // inbox row holds 4 and the event carries 6.
    moved->SetCount(moved->Count() - left);
    OnItemTook().Raise(moved);
}

}  // namespace Game
