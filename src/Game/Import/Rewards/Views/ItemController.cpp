/*
 * Looks up an item's icon through the sprite manager; without a manager it warns and returns an
 * entity with a null icon, which callers must expect.
 */
#include "Game/Import/Rewards/Views/ItemController.h"

#include "Game/Core/DataBase/SpriteManager.h"
#include "engine/log/Debug.h"

namespace Scripts::Shop::Views::Reward {

ItemController::ItemEntity ItemController::GetItemEntity(const std::string& itemName) const {
    auto* sprites = ::SpriteManager::Instance();
    if (!sprites) {
        Engine::Debug::LogWarning("[ItemController] No SpriteManager: no icon for " + itemName);
        return {};
    }
    return {sprites->ToSprite(itemName)};
}

}  // namespace Scripts::Shop::Views::Reward
