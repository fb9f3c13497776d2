#include "Game/UI/OpenPackUIController.h"

#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/Storage/Inbox/InboxStorageController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Lootbox/LootboxController.h"
#include "engine/log/Debug.h"

namespace Game::UI {

void OpenPackUIController::SetCount(std::int32_t count) {
    if (auto* text = countText.Get()) text->SetText("x" + std::to_string(count));
}

void OpenPackUIController::Initialize(std::shared_ptr<Game::ILootbox> lootbox) {
    lootbox_ = std::move(lootbox);
    strip_.clear();
    result_ = nullptr;
    const auto results = lootbox_ ? lootbox_->Results() : std::vector<std::shared_ptr<Game::ILootItem>>{};
    if (auto* shown = content.Get()) shown->SetActive(!results.empty());
    if (auto* button = openButton.Get()) button->SetActive(!results.empty());
    if (results.empty()) return;
    while (strip_.size() < MinStrip)
        for (const auto& item : results) strip_.push_back(item);
}

bool OpenPackUIController::CanRoll() const {
    auto* controller = Game::LootboxController::Instance();
    return controller && lootbox_ && !strip_.empty() && !result_ && controller->ActiveRecord &&
           controller->ActiveRecord->Count() > 0;
}

OpenPackUIController::ItemRecordPtr OpenPackUIController::BeginRoll(const std::shared_ptr<Game::ILootItem>& pick) {
    auto* controller = Game::LootboxController::Instance();
    if (!pick || !controller) return nullptr;
    ItemRecordPtr result =
        Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(pick->ResultId(), pick->ItemCount());
    if (!controller->Begin(controller->ActiveRecord, result)) return nullptr;
    result_ = result;
    return result_;
}

void OpenPackUIController::Collect(bool toInventory) {
    auto* controller = Game::LootboxController::Instance();
    if (!result_ || !controller) return;
    std::shared_ptr<Game::Inventory::ItemStorage> target;
    if (toInventory) {
        auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
        if (inventory && inventory->CanAdd(result_)) target = inventory;
    }
    if (!target)
        if (auto* inbox = Game::InboxStorageController::Instance()) target = inbox->InboxStorage();
    const ItemRecordPtr result = std::move(result_);
    result_ = nullptr;
    controller->Finish(result, target);
    Initialize(lootbox_);
}

void OpenPackUIController::OnEnable() {
    UIController::OnEnable();
    beginRoll_ = Game::LootboxController::OnBeginRoll().Add(this, [this] {
        if (auto* button = openButton.Get()) button->SetActive(false);
    });
    recordChanged_ = Game::LootboxController::OnRecordChanged().Add(
        this, [this](const ItemRecordPtr& record) { SetCount(record ? record->Count() : 0); });
}

void OpenPackUIController::OnDisable() {
    Game::LootboxController::OnBeginRoll().Remove(beginRoll_);
    Game::LootboxController::OnRecordChanged().Remove(recordChanged_);
    UIController::OnDisable();
}

}  // namespace Game::UI
