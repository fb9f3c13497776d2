#pragma once
// The shop boxes (item type ShopLootbox): the "ShopLootbox" rows grouped by ItemId, groups in the
// order of each id's first row, results in row order; a box's Name is its first row's.
//
// - Initialize(): uses the injected rows when there are any, else reads the whole design table.
//   Built once per scene; design changes need a scene reload.
// - InjectBalance(rows): replaces the rows (read by the next Initialize).
// - GetEntity(itemId): the box, or null.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Architecture/Core/Model/Model.h"
#include "Architecture/Providers/Balance/IBalanceHandler.h"
#include "Game/Lootbox/Data/LootboxEntity.h"
#include "Game/Lootbox/Data/ShopLootbox.h"
#include "engine/types/TypeRegistry.h"

namespace Game {

class LootboxModel : public Architecture::Core::Model::Model,
                     public Architecture::Providers::Balance::IBalanceHandler<ShopLootbox> {
public:
    void Initialize() override;
    void InjectBalance(const std::vector<std::shared_ptr<ShopLootbox>>& collection) override { _balance = collection; }
    std::shared_ptr<LootboxEntity> GetEntity(std::int32_t itemId) const;

private:
    std::vector<std::shared_ptr<ShopLootbox>> _balance;
    std::map<std::int32_t, std::shared_ptr<LootboxEntity>> _dictionary;
};

ENGINE_TYPE(LootboxModel, "Game.LootboxModel").Base<Architecture::Core::Model::Model>();

}  // namespace Game
