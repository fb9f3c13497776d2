/*
 * Fills a list with an icon entry for each recipe unlocked at a level. Recipes come from the craft
 * model, entries from the spawner and icons from the sprite manager. Nothing is despawned here, so
 * a second call adds to the entries already listed.
 */
#include "Game/UI/PlayerUnlockLogUIController.h"

#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(PlayerUnlockLogUIController, "Game.UI.PlayerUnlockLogUIController")
    .Base<Architecture::Core::View::UIController>();

void PlayerUnlockLogUIController::SpawnNewCrafts(int level) {
    auto* list = spawner.Get();
    if (!list || !entryTemplate) return;
    auto* sprites = ::SpriteManager::Instance();
    for (const auto& recipe : Game::Craft::CraftModel::GetRecipesAtLevel(level)) {
        if (!recipe) continue;
        auto* entry = dynamic_cast<Patterns::Portable::UI::UISlot::SimpleUISlot*>(list->Spawn(entryTemplate.Get()));
        auto* icon = entry ? entry->ImageModule() : nullptr;
        // Sprites are looked up by item name while the recipe holds an id, so a record of one
        // piece is built just to read its name.
        if (icon && sprites)
            icon->SetSprite(sprites->ToSprite(
                Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(recipe->ResultId, 1)->Name()));
    }
}

}  // namespace Game::UI
