#include "Game/Lootbox/LootboxController.h"

namespace Game::Lootbox {

LootboxController& LootboxController::Instance() {
    static LootboxController instance;
    return instance;
}

void LootboxController::Initialize(Game::Inventory::ItemRecordPtr record, StoragePtr storage) {
    activeRecord_ = std::move(record);
    activeStorage_ = std::move(storage);
    OnInitialize.Raise(activeRecord_);
}

}  // namespace Game::Lootbox
