/*
 * Turns a drop row into the item types used elsewhere, looking up the id from the item name where
 * one is needed.
 */
#include "Game/Core/DataBase/Classes/DropBalance.h"

#include "Game/Constants/BalanceConverter.h"

namespace Game::DataBase::Classes {

using Game::Constants::BalanceConverter;

DropItem DropBalance::ToDropItem() const {
    return DropItem(BalanceConverter::ToId(DropName), DropName, Count, DropChance);
}

// The drop chance is lost here, and the builder sets durability 0.
std::shared_ptr<ItemRecord> DropBalance::ToItemRecord() const {
    return ItemRecord::Builder::CreateRecord(DropName, Count);
}

std::shared_ptr<InventoryRecord> DropBalance::ToInventoryRecord() const {
    auto record = std::make_shared<InventoryRecord>();
    record->Id = BalanceConverter::ToId(DropName);
    record->Name = DropName;
    record->Count = Count;
    // Set outright, as the drop row has no durability.
    record->Durability = 100;
    return record;
}

// Null entries are skipped, so the result can be shorter than `drops` and positions need not
// match.
std::vector<Game::Drop::PairInvenyoryRecordRate> DropBalance::ToInventoryRecord(
    const std::vector<std::shared_ptr<DropBalance>>& drops) {
    std::vector<Game::Drop::PairInvenyoryRecordRate> pairs;
    pairs.reserve(drops.size());
    for (const auto& drop : drops)
        if (drop) pairs.push_back({drop->ToInventoryRecord(), drop->DropChance});
    return pairs;
}

}  // namespace Game::DataBase::Classes
