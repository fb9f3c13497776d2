/*
 * Gives the rest of the game access to the player's inventory through the storage registry, and
 * deletes stacks with the notices that follow. InventoryStorage asks the registry on each call and
 * keeps no pointer here, so callers get whatever the current registry holds. OnEnable hooks the
 * player's start to make the inventory exist by then. CanMove and CanSwap only answer questions
 * and change no rows; the final word on an exchange is the registry's.
 */
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/Storage/Inventory/PlayerStorageSizeController.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Services/ConcreteServices/Analytics/CompleteAnalyticsEvent.h"
#include "Services/ConcreteServices/ApplicationLogger/GameException.h"
#include "engine/log/Debug.h"

namespace Game::Inventory {

using Services::ConcreteServices::GameException;
using Services::ConcreteServices::Analytics::AnalyticsParam;
using Services::ConcreteServices::Analytics::CompleteAnalyticsEvent;

std::shared_ptr<ItemStorage> PlayerStorageManager::InventoryStorage() {
    ItemStorageController* registry = ItemStorageController::Instance();
    if (!registry || !registry->Model()) {
        Engine::Debug::LogError("[PlayerStorageManager] No storage registry: the inventory is not available");
        return nullptr;
    }
    // The limit is computed on each call, but it matters only when the storage is created here;
    // later changes of size go through PlayerStorageSizeController::ResizeInventory.
    return registry->Model()->GetOrCreateStorage(ItemStorage::InventoryHandlerId,
                                                 PlayerStorageSizeController::InventoryLimit());
}

std::shared_ptr<ItemStorage> PlayerStorageManager::InventoryStorageIfReady() {
    ItemStorageController* registry = ItemStorageController::Instance();
    // The registry and its model are tested first, so InventoryStorage is not entered in the state
    // where it would log an error.
    return registry && registry->Model() ? InventoryStorage() : nullptr;
}

Engine::Event<const ItemRecordPtr&>& PlayerStorageManager::OnInventoryDelete() {
    // A function-local static is built on the first call and shared by all callers, so listeners
    // can subscribe before a manager object exists.
    static Engine::Event<const ItemRecordPtr&> event;
    return event;
}

Architecture::EventManager::EventManager* PlayerStorageManager::EventManager() {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    return root ? root->EventManager() : nullptr;
}

void PlayerStorageManager::DeleteFromInventory(const ItemRecordPtr& recordToRemove) {
    if (!recordToRemove) {
        Engine::Debug::LogException("Delete null record", "Exception", this);
        return;
    }
    ItemStorageController* registry = ItemStorageController::Instance();
    // The record's own handler id picks the storage, so a record from another container is deleted
    // there.
    auto storage = registry ? registry->GetStorage(recordToRemove->HandlerId()) : nullptr;
    if (!storage) {
        const GameException error("Null storage: " + std::to_string(recordToRemove->HandlerId()));
        Engine::Debug::LogException(error.ToString(), GameException::FullTypeName, this);
        return;
    }
    // A failed delete ends here: listeners and analytics hear only of rows that were really
    // removed.
    if (!storage->Delete(recordToRemove)) return;
    OnInventoryDelete().Raise(recordToRemove);
    // The bus is optional; without an architecture root the deletion and its event still stand,
    // and just the analytics entry is skipped.
    if (auto* bus = EventManager())
        bus->PushEvent(CompleteAnalyticsEvent(
            "ItemDestroy", {AnalyticsParam(recordToRemove->Name(), static_cast<int>(recordToRemove->Count()))}));
}

bool PlayerStorageManager::CanMove(const ItemRecordPtr& record, ItemStorage& storage,
                                   std::optional<std::int32_t> index) {
    if (!record) {
        Engine::Debug::LogException("[ItemStorageModel] Try To Add Null", "Exception", this);
        return false;
    }
    if (!index) {
        Engine::Debug::LogWarning("[ItemStorageModel] index == -1", this);
        return false;
    }
    const ItemRecordPtr occupant = storage[*index];
    // One free unit in a stack of the same item is enough: an occupant with 3 of 10 accepts a
    // record of 9, although the two would not fit together. At 10 of 10 the question becomes
    // whether the two may be exchanged.
    if (!occupant || (occupant->Id() == record->Id() && occupant->Count() < occupant->SlotLimit())) return true;
    // With null storages, the registry looks each one up by its record's handler id.
    return CanSwap(occupant, record, nullptr, nullptr);
}

bool PlayerStorageManager::CanSwap(const ItemRecordPtr& rec1, const ItemRecordPtr& rec2, ItemStorage* storage1,
                                   ItemStorage* storage2) {
    ItemStorageController* registry = ItemStorageController::Instance();
    return registry && registry->CanSwap(rec1, rec2, storage1, storage2);
}

void PlayerStorageManager::OnEnable() {
    playerStart_ = Game::Player::PlayerObject::OnPlayerStart().Add(this, [this] { InitializeStorage(); });
}

void PlayerStorageManager::OnDisable() { Game::Player::PlayerObject::OnPlayerStart().Remove(playerStart_); }

// Called for its side effect: the first request creates and registers the inventory, and the
// returned pointer is not needed.
void PlayerStorageManager::InitializeStorage() { InventoryStorage(); }

}  // namespace Game::Inventory
