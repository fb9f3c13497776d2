/*
 * Groups the design rows of the shop boxes into one LootboxEntity per ItemId, which GetEntity then
 * looks up. Initialize must run before the first lookup, as the dictionary is empty until then.
 */
#include "Game/Lootbox/LootboxModel.h"

#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "engine/log/Debug.h"

namespace Game {

void LootboxModel::Initialize() {
    Architecture::Core::Model::Model::Initialize();
    if (_balance.empty()) {
        if (auto service = Game::DataBase::DataBaseManager::BalanceDataService())
            _balance = service->GetRecords<ShopLootbox, ShopLootbox>([](const ShopLootbox&) { return true; })
                           .value_or(std::vector<std::shared_ptr<ShopLootbox>>{});
        else
            Engine::Debug::LogError("[LootboxModel] No design data: no shop boxes");
    }
    // The map sorts its keys, so this list keeps the order of appearance: rows for ids 7, 3, 7
    // give the order 7, 3 and two results for box 7.
    std::vector<std::int32_t> order;  // each id at its first row
    std::map<std::int32_t, std::vector<std::shared_ptr<ShopLootbox>>> groups;
    for (const auto& row : _balance) {
        if (!row) continue;
        auto& group = groups[row->ItemId];
        if (group.empty()) order.push_back(row->ItemId);
        group.push_back(row);
    }
    // Every id listed here has at least one row in its group, so front() below has an element to
    // read.
    for (std::int32_t id : order) {
        auto entity = std::make_shared<LootboxEntity>();
        entity->SetId(id);
        entity->SetName(groups[id].front()->Name);
        for (const auto& row : groups[id])
            entity->AddResult(std::make_shared<LootItem>(row->ResultId, row->ItemCount, row->Weight));
        _dictionary[id] = entity;
    }
}

std::shared_ptr<LootboxEntity> LootboxModel::GetEntity(std::int32_t itemId) const {
    const auto it = _dictionary.find(itemId);
    return it == _dictionary.end() ? nullptr : it->second;
}

}  // namespace Game
