#pragma once
// The module of a chest (a placed chest, or the player's corpse): its item storage, keyed by the
// entity's persistent id (`GameIdComponent::HandlerId`).
//
// - Storage(): when none is bound, CreateStorage() is bound first; then a bound storage whose handler
//   id is not the entity's current id is re-keyed to it (rows are not moved: it then shows the rows
//   of the new id). So an id restored after the spawn is followed on the next read.
// - CreateStorage(): logs "[ChestModule] Create Storage <object> | <id>"; the registered storage of
//   that id when the registry has one (whatever its limit), else a new one with the limit
//   Capacity(), registered.
// - The bound storage's OnRecordDelete, OnRecordUpdated and OnStorageChanged are relayed through the
//   chest's own events (bound to this module's life).
// - IsEmpty(): a storage is bound and holds no row; false while none is bound.
// - Capacity(): the `Capasity` of the chest design record of the entity's balance id, else 0.
#include <cstdint>
#include <memory>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/AbstractMonoModule.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/events/Event.h"

namespace Game::Interaction::GameInteractables {

class ChestModule : public Patterns::Modularity::AbstractMonoModule<Patterns::ECS::GameEntity> {
public:
    using ItemStorage = Game::Inventory::ItemStorage;
    using ItemRecordPtr = Game::Inventory::ItemRecordPtr;

    const std::shared_ptr<ItemStorage>& Storage();
    std::shared_ptr<ItemStorage> CreateStorage();
    void SetStorage(std::shared_ptr<ItemStorage> storage);
    void ResetStorage() { SetStorage(nullptr); }
    // The bound storage, without binding one.
    const std::shared_ptr<ItemStorage>& BoundStorage() const { return _storage; }
    bool IsEmpty() const { return _storage && _storage->SlotsCount() == 0; }
    std::int32_t Capacity();
    // The entity's persistent id (0 without a `GameIdComponent`).
    std::int32_t GameId();

    Engine::Event<const ItemRecordPtr&> OnRecordDelete;
    Engine::Event<const ItemRecordPtr&> OnRecordUpdated;
    Engine::Event<> OnStorageChanged;

private:
    void RelayDelete(const ItemRecordPtr& record) { OnRecordDelete.Raise(record); }
    void RelayUpdated(const ItemRecordPtr& record) { OnRecordUpdated.Raise(record); }
    void RelayChanged() { OnStorageChanged.Raise(); }

    std::shared_ptr<ItemStorage> _storage;
    Engine::EventToken onDelete_, onUpdated_, onChanged_;
};

}  // namespace Game::Interaction::GameInteractables
