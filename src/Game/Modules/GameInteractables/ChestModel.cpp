/*
 * Answers how much a chest may hold and which rows lie under its id, without keeping anything
 * between calls. Capacity goes from the chest's entity to its balance id, then to a numeric item
 * id and the design record; a step that gives nothing ends in 0.
 */
#include "Game/Modules/GameInteractables/ChestModel.h"

#include <exception>
#include <string>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/DataBase/Classes/Chest.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Modules/GameInteractables/ChestModule.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Interaction::GameInteractables {

std::vector<Game::Inventory::ItemRecordPtr> ChestModel::GetRecords(std::int32_t chestInstanceId) const {
    // A view under that id reads the rows without registering anything.
    return Game::Inventory::ItemStorage(chestInstanceId, 0).AllRecords();
}

std::int32_t ChestModel::CapacityOf(ChestModule* chest) {
    auto* entity = chest ? chest->Entity() : nullptr;
    auto design = Game::DataBase::DataBaseManager::BalanceDataService();
    // Past this check chest is non-null too, since entity can only come from it; the catch block
    // relies on that when it reads the owner's name.
    if (!entity || !design) return 0;
    try {
        std::int32_t itemId = 0;
        // itemId is used only after a successful conversion, so the initial 0 is never looked up
        // as if the balance id had given it.
        if (!Game::Constants::BalanceConverter::ToId(entity->BalanceId(), itemId)) return 0;
        auto record = design->GetUltimateRecord<Game::DataBase::Classes::Chest>(
            itemId, [itemId](const Game::DataBase::Classes::Chest& row) { return row.Id() == itemId; });
        return record ? record->Capasity() : 0;
    } catch (const std::exception& e) {
        // The chest still opens; it takes nothing new.
        Engine::Debug::LogError(
            "[ChestModule] The design data cannot be read for " + chest->Owner()->Name() + ": " + e.what(), chest);
        return 0;
    }
}

}  // namespace Game::Interaction::GameInteractables
