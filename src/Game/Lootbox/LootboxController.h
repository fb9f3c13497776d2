#pragma once
// The lootbox backend's entry (the rolls, the results and the roulette screen come with lootboxes):
// Initialize(record, storage) makes the box record the one being opened, from the storage it waits in,
// and raises OnInitialize.
#include <memory>

#include "Game/Core/Storage/ItemStorage.h"
#include "engine/events/Event.h"

namespace Game::Lootbox {

class LootboxController {
public:
    using StoragePtr = std::shared_ptr<Game::Inventory::ItemStorage>;

    static LootboxController& Instance();

    Engine::Event<const Game::Inventory::ItemRecordPtr&> OnInitialize;

    const Game::Inventory::ItemRecordPtr& ActiveRecord() const { return activeRecord_; }
    const StoragePtr& ActiveStorage() const { return activeStorage_; }
    void Initialize(Game::Inventory::ItemRecordPtr record, StoragePtr storage);

private:
    Game::Inventory::ItemRecordPtr activeRecord_;
    StoragePtr activeStorage_;
};

}  // namespace Game::Lootbox
