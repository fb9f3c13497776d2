#pragma once
// Owner of the player's inventory (the item storage of handler id 0). An on-demand scene singleton.
//
// - InventoryStorage(): the registry's GetOrCreateStorage(0, InventoryLimit): the first use registers
//   the inventory with the limit of that moment; null (with an error) when the game scene has no
//   storage registry.
// - DeleteFromInventory(record): deletes one stored stack from the storage its handler id names
//   (not only the inventory), then raises OnInventoryDelete and pushes the analytics event
//   "ItemDestroy" {record name: count} on the root's bus.
// While enabled it reads InventoryStorage on the player's start, so the inventory exists from then.
#include <optional>

#include "CommonCode/Patterns/Singletons/AutoMonoSingleton.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/events/Event.h"

namespace Architecture::EventManager {
class EventManager;
}

namespace Game::Inventory {

class PlayerStorageManager : public Patterns::Portable::Singletons::AutoMonoSingleton<PlayerStorageManager> {
public:
    static std::shared_ptr<ItemStorage> InventoryStorage();
    // The same once the registry has its model; null (no log) before, as while a scene is loading.
    static std::shared_ptr<ItemStorage> InventoryStorageIfReady();
    // Raised after DeleteFromInventory deleted a row.
    static Engine::Event<const ItemRecordPtr&>& OnInventoryDelete();
    // The architecture root's bus (null without a root).
    static Architecture::EventManager::EventManager* EventManager();

    void DeleteFromInventory(const ItemRecordPtr& recordToRemove);

    // Drag-and-drop checks (nothing calls them yet). CanMove: the slot is free, or holds the item
    // with room, or the occupant may be exchanged with the record (CanSwap with no storages given).
    bool CanMove(const ItemRecordPtr& record, ItemStorage& storage, std::optional<std::int32_t> index);
    // The registry's four filters; a storage without a filter accepts.
    bool CanSwap(const ItemRecordPtr& rec1, const ItemRecordPtr& rec2, ItemStorage* storage1, ItemStorage* storage2);

    void OnEnable() override;
    void OnDisable() override;

private:
    void InitializeStorage();
    Engine::EventToken playerStart_;
};

}  // namespace Game::Inventory
