#pragma once
// The model of the chest screen's controller. It holds no chest state; it answers from the design
// data and the slot's item table.
//
// - GetCapacity(chest): the `Capasity` of the `Chest` design record of the chest entity's balance id,
//   else 0 (no entity, no such record, unreadable design data, which is logged). A storage of limit 0
//   takes nothing new.
// - GetRecords(chestInstanceId): the item rows under that handler id, in table order.
#include <cstdint>
#include <vector>

#include "Architecture/Core/Model/Model.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction::GameInteractables {

class ChestModule;

class ChestModel : public Architecture::Core::Model::Model {
public:
    std::int32_t GetCapacity(ChestModule* chest) const { return CapacityOf(chest); }
    std::vector<Game::Inventory::ItemRecordPtr> GetRecords(std::int32_t chestInstanceId) const;

    // The same answer without a registered model.
    static std::int32_t CapacityOf(ChestModule* chest);
};

ENGINE_TYPE(ChestModel, "Game.Interaction.GameInteractables.ChestModel").Base<Architecture::Core::Model::Model>();

}  // namespace Game::Interaction::GameInteractables
