/*
 * Finds or makes the storage for a handler id, preferring the shared registry so that holders of
 * the same id get the same object.
 */
#include "Game/Modules/GameInteractables/IStorageHandler.h"

#include "Game/Core/Storage/ItemStorageController.h"
#include "Game/Core/Storage/ItemStorageModel.h"

namespace Game::Interaction::GameInteractables {

std::shared_ptr<Game::Inventory::ItemStorage> IStorageHandler::RegisteredOrNew(std::int32_t handlerId,
                                                                               std::int32_t limit) {
    auto* registry = Game::Inventory::ItemStorageController::Instance();
    if (auto* model = registry ? registry->Model() : nullptr) return model->GetOrCreateStorage(handlerId, limit);
    // Without a registry each call builds a separate object, so two callers with one id do not
    // share it.
    return std::make_shared<ItemStorage>(handlerId, limit);
}

}  // namespace Game::Interaction::GameInteractables
