/*
 * Draws the waiting inbox stacks as slots and turns a press on one into a take. Spawn rebuilds the
 * whole list from the storage, and each button carries its record as callback data, which comes
 * back to MoveToInventory. OnEnable subscribes to the storage's events and remembers that storage
 * in followed_, so OnDisable can unsubscribe from the same object.
 */
#include "Game/Core/Storage/Inbox/InboxUIController.h"

#include "CommonCode/Portable/UI/UISlot/DescriptionUIModule.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Game/Core/Storage/Inbox/InboxStorageController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Systems/Localization/LocalizationHelper.h"
#include "engine/core/SceneObject.h"

namespace Game {

using Game::Inventory::ItemRecordPtr;
using Patterns::Portable::UI::UISlot::DescriptionUIModule;

InboxStorageController* InboxUIController::Controller() { return InboxStorageController::Instance(); }

std::shared_ptr<Game::Inventory::ItemStorage> InboxUIController::Storage() {
    auto* controller = Controller();
    return controller ? controller->InboxStorage() : nullptr;
}

void InboxUIController::Spawn() {
    auto* list = spawner.Get();
    auto storage = Storage();
    // Checked before DespawnAll, so without a list or a storage the slots already shown stay as
    // they are.
    if (!list || !storage) return;
    list->DespawnAll();
    const auto records = storage->AllRecords();
    if (records.empty()) {
        if (auto* info = dynamic_cast<SimpleUISlot*>(list->Spawn(infoSlot.Get())); info && info->TextModule())
            info->TextModule()->SetTextValue(EmptyText);
        return;
    }
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    // Walked backwards to put the last record on top: records A, B, C are spawned as C, B, A.
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        const ItemRecordPtr& record = *it;
        auto* slot = dynamic_cast<SimpleUISlot*>(list->Spawn(itemSlot.Get()));
        if (!slot) continue;
        if (auto* button = slot->ButtonModule()) {
            // Worked out once per build of the list; without an inventory the button is disabled.
            button->SetInteractable(inventory && inventory->CanAdd(record));
            button->SetCallback([this](SimpleUISlot* s, const std::any& d) { MoveToInventory(s, d); }, record);
        }
        if (auto* text = slot->TextModule()) text->SetTextValue(std::to_string(record->Count()));
        if (auto* image = slot->ImageModule()) {
            if (auto* sprites = SpriteManager::Instance()) image->SetSprite(sprites->ToSprite(record->Name()));
            image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
        if (auto* description = slot->Get<DescriptionUIModule>())
            description->SetDescription(Systems::Localization::LocalizationHelper::GetItemName(record->Name()));
    }
}

void InboxUIController::MoveToInventory(SimpleUISlot* /*slot*/, const std::any& data) {
    // The pointer form of any_cast gives null instead of throwing when the data is of another
    // type, so the callback data has to be exactly an ItemRecordPtr.
    const auto* record = std::any_cast<ItemRecordPtr>(&data);
    if (auto* controller = Controller(); controller && record) controller->TryTakeItem(*record);
    // Rebuilt here as well as in ListenRecordDelete, since a partly taken stack stays in the inbox
    // with a smaller count and deletes no row.
    Spawn();
}

void InboxUIController::UpdateIndicator() {
    auto storage = Storage();
    if (auto* badge = indicator.Get()) {
        const std::int32_t count = storage ? storage->SlotsCount() : 0;
        // The empty text stands for "nothing waiting"; a missing storage counts as 0 too.
        badge->Indicate(count > 0 ? std::to_string(count) : "");
    }
}

void InboxUIController::ListenRecordDelete(const ItemRecordPtr& record) {
    if (record && record->HandlerId() == InboxStorageController::HandlerId) Spawn();
}

void InboxUIController::DisplayInfo(bool state) {
    if (auto* info = infoSlot.Get(); info && info->Owner()) info->Owner()->SetActive(state);
}

void InboxUIController::OnEnable() {
    followed_ = Storage();
    // Without a storage nothing is subscribed, and the null followed_ tells OnDisable there is
    // nothing to remove.
    if (!followed_) return;
    changed_ = followed_->OnStorageChanged.Add(this, [this] { UpdateIndicator(); });
    deleted_ = followed_->OnRecordDelete.Add(this, [this](const ItemRecordPtr& r) { ListenRecordDelete(r); });
    UpdateIndicator();
    auto* list = spawner.Get();
    const std::string& itemName = itemSlot ? itemSlot->Owner()->Name() : std::string();
    if (!list || itemName.empty()) return;
    // A spawned slot is recognised by having the same object name as itemSlot. A list that is
    // empty or shows only the information slot is left alone.
    for (const auto& spawned : list->Spawned())
        if (spawned && spawned->Owner()->Name() == itemName) {
            // The loop has to end after this call, because Spawn clears and refills the list being
            // walked.
            Spawn();
            return;
        }
}

void InboxUIController::OnDisable() {
    if (!followed_) return;
    followed_->OnStorageChanged.Remove(changed_);
    followed_->OnRecordDelete.Remove(deleted_);
    followed_.reset();
}

}  // namespace Game
