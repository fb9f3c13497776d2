#pragma once
// A data component that gives any entity a storage of 10 slots under its persistent id (a loot
// container, an assembly site).
//
// - Storage(): the bound storage; CreateStorage() is bound first when there is none. It is never
//   re-keyed nor unbound.
// - CreateStorage(): the registered storage of the entity's id, else a new one of 10 slots, registered.
// - Adding or removing a handler of one of the three events binds the storage first, then goes to the
//   storage's event of that name.
// - SetStorage(): not supported; logs an error and keeps the bound storage.
#include <cstdint>
#include <memory>

#include "Game/Core/ECS/Components/GameComponent.h"
#include "Game/Modules/GameInteractables/IStorageHandler.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction::GameInteractables {

class StorageHandlerComponent : public Game::Core::Development::Components::GameComponent, public IStorageHandler {
public:
    static constexpr std::int32_t Slots = 10;

    const std::shared_ptr<ItemStorage>& Storage() override;
    Engine::EventToken AddOnRecordDelete(RecordHandler handler) override {
        return Storage()->OnRecordDelete.Add(std::move(handler));
    }
    void RemoveOnRecordDelete(Engine::EventToken token) override { Storage()->OnRecordDelete.Remove(token); }
    Engine::EventToken AddOnRecordUpdated(RecordHandler handler) override {
        return Storage()->OnRecordUpdated.Add(std::move(handler));
    }
    void RemoveOnRecordUpdated(Engine::EventToken token) override { Storage()->OnRecordUpdated.Remove(token); }
    Engine::EventToken AddOnStorageChanged(ChangedHandler handler) override {
        return Storage()->OnStorageChanged.Add(std::move(handler));
    }
    void RemoveOnStorageChanged(Engine::EventToken token) override { Storage()->OnStorageChanged.Remove(token); }
    std::shared_ptr<ItemStorage> CreateStorage() override;
    void SetStorage(std::shared_ptr<ItemStorage> storage) override;
    // The bound storage, without binding one.
    const std::shared_ptr<ItemStorage>& BoundStorage() const { return _storage; }

private:
    std::shared_ptr<ItemStorage> _storage;
};

ENGINE_TYPE(StorageHandlerComponent, "Game.Interaction.GameInteractables.StorageHandlerComponent")
    .Base<Game::Core::Development::Components::GameComponent>()
    .Implements<IStorageHandler>();

}  // namespace Game::Interaction::GameInteractables
