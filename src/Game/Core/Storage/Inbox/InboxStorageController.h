#pragma once
// The inbox: items the player received and has not taken yet (shop grants, rewards, lootboxes), the
// item storage of handler id 2 with no practical size limit. An on-demand singleton kept across scene
// loads; its rows live in the current slot's game database.
//
// - InboxStorage(): made on first use; on every access it joins the storage registry when the
//   registry exists and has no storage of handler id 2 (so exactly once per registry).
// - Add(record): the storage's add; answers what did not fit (null when all went in).
// - TryTakeItem(record): a box (item type LootBox 9 or ShopLootbox 11) opens in the lootbox backend
//   and stays here; anything else MoveToInventory.
// - MoveToInventory(record): as much of the stored stack as the inventory takes moves there; the rest
//   stays in the inbox (nothing is lost). OnItemTook(record of the moved part) when anything moved.
#include <cstdint>
#include <limits>
#include <memory>

#include "CommonCode/Patterns/Singletons/AutoMonoSingleton.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/events/Event.h"

namespace Game {

class InboxStorageController : public Patterns::Portable::Singletons::AutoMonoSingleton<InboxStorageController> {
public:
    static constexpr std::int32_t HandlerId = Game::Inventory::ItemStorage::InboxHandlerId;
    static constexpr std::int32_t Limit = std::numeric_limits<std::int32_t>::max();

    bool DontDestroy() const override { return true; }
    void SetDontDestroy(bool) override {}

    static Engine::Event<const Game::Inventory::ItemRecordPtr&>& OnItemTook();

    std::shared_ptr<Game::Inventory::ItemStorage> InboxStorage();
    Game::Inventory::ItemRecordPtr Add(const Game::Inventory::ItemRecordPtr& record);
    void TryTakeItem(const Game::Inventory::ItemRecordPtr& record);
    void MoveToInventory(const Game::Inventory::ItemRecordPtr& record);

private:
    std::shared_ptr<Game::Inventory::ItemStorage> _inboxStorage;
};

}  // namespace Game
