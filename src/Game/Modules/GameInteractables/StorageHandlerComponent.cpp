/*
 * Binds an entity's storage on first use: Storage() calls CreateStorage once and returns the kept
 * pointer from then on, and the event methods go through it too.
 */
#include "Game/Modules/GameInteractables/StorageHandlerComponent.h"

#include <string>

#include "engine/log/Debug.h"

namespace Game::Interaction::GameInteractables {

const std::shared_ptr<Game::Inventory::ItemStorage>& StorageHandlerComponent::Storage() {
    if (!_storage) _storage = CreateStorage();
    return _storage;
}

// Returns the storage without binding it; Storage() does the binding.
std::shared_ptr<Game::Inventory::ItemStorage> StorageHandlerComponent::CreateStorage() {
    return RegisteredOrNew(GameId(), Slots);
}

void StorageHandlerComponent::SetStorage(std::shared_ptr<ItemStorage> storage) {
    Engine::Debug::LogError("[StorageHandlerComponent] SetStorage is not supported: the storage of id " +
                                std::to_string(storage ? storage->HandlerId() : -1) + " is not bound",
                            this);
}

}  // namespace Game::Interaction::GameInteractables
