#pragma once
// An entity that owns one item storage (a chest, a loot container, an assembly site).
//
// - Storage(): the bound storage, created or fetched on first use.
// - The three events: adding or removing a handler goes to the storage's event of the same name
//   (a holder may relay them through its own events instead).
// - CreateStorage(): the registered storage for the entity's id, or a new one.
// - SetStorage(storage): binds a storage.
#include <cstdint>
#include <functional>
#include <memory>

#include "Game/Core/Storage/ItemStorage.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction::GameInteractables {

class IStorageHandler {
public:
    using ItemStorage = Game::Inventory::ItemStorage;
    using ItemRecordPtr = Game::Inventory::ItemRecordPtr;
    using RecordHandler = std::function<void(const ItemRecordPtr&)>;
    using ChangedHandler = std::function<void()>;

    virtual ~IStorageHandler() = default;

    virtual const std::shared_ptr<ItemStorage>& Storage() = 0;
    virtual Engine::EventToken AddOnRecordDelete(RecordHandler handler) = 0;
    virtual void RemoveOnRecordDelete(Engine::EventToken token) = 0;
    virtual Engine::EventToken AddOnRecordUpdated(RecordHandler handler) = 0;
    virtual void RemoveOnRecordUpdated(Engine::EventToken token) = 0;
    virtual Engine::EventToken AddOnStorageChanged(ChangedHandler handler) = 0;
    virtual void RemoveOnStorageChanged(Engine::EventToken token) = 0;
    virtual std::shared_ptr<ItemStorage> CreateStorage() = 0;
    virtual void SetStorage(std::shared_ptr<ItemStorage> storage) = 0;

    // The registered storage of the handler id (whatever its limit), else a new one of `limit` slots,
    // registered when a registry exists.
    static std::shared_ptr<ItemStorage> RegisteredOrNew(std::int32_t handlerId, std::int32_t limit);
};

ENGINE_INTERFACE(IStorageHandler, "Game.Interaction.GameInteractables.IStorageHandler");

}  // namespace Game::Interaction::GameInteractables
