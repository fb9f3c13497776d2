#include "Game/Character/EquipSystem/EquipController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/DataBase/Classes/BalanceBase.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Core/Storage/Inbox/InboxStorageController.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Game/Core/Storage/StorageTransaction.h"
#include "Game/Tips/TipsManager.h"
#include "Game/UI/ContextMenuController.h"
#include "engine/log/Debug.h"

namespace Game::Character::EquipSystem {

using Game::Inventory::ItemRecord;
using Game::Inventory::ItemStorage;
using Game::Inventory::StorageTransaction;

namespace {
std::string BalanceText(const EquipModel::BalancePtr& balance) {
    const auto* base = dynamic_cast<const Game::DataBase::Classes::BalanceBase*>(balance.get());
    return base ? base->ToString() : std::string();
}

bool Holds(const std::vector<EquipController::ItemRecordPtr>& rows, const ItemRecord* row) {
    return std::any_of(rows.begin(), rows.end(), [row](const auto& r) { return r.get() == row; });
}

// The caller's copy of a row follows the stored row.
void Mirror(const EquipController::ItemRecordPtr& record, const ItemRecord& row) {
    if (record.get() == &row) return;
    record->SetCount(row.Count());
    record->SetDurability(row.Durability());
}
}  // namespace

Engine::Event<const EquipController::ItemRecordPtr&>& EquipController::OnEquipBroken() {
    static Engine::Event<const ItemRecordPtr&> event;
    return event;
}

void EquipController::OnCreate() { instance_ = this; }

void EquipController::Subscribe() {
    Unsubscribe();
    using Handler = void (EquipController::*)(const ItemRecordPtr&);
    const auto tryEquip = static_cast<Handler>(&EquipController::TryEquip);
    const auto autoEquip = static_cast<Handler>(&EquipController::AutoEquip);
    for (auto* signal :
         {&Game::UI::ContextMenuController::OnCallEquip(), &Game::UI::ContextMenuController::OnTakeSupply()})
        Track([signal, token = signal->Add(this, tryEquip)] { signal->Remove(token); });
    for (auto* signal : {&Game::Craft::CraftController::OnItemTook(), &Game::InboxStorageController::OnItemTook()})
        Track([signal, token = signal->Add(this, autoEquip)] { signal->Remove(token); });
    if (StoragePtr storage = Equipment()) {
        std::weak_ptr<ItemStorage> weak = storage;
        Track([weak, updated = storage->OnRecordUpdated.Add(this, &EquipController::ProcessEquip),
               deleted = storage->OnRecordDelete.Add(this, &EquipController::DestroyEquipment)] {
            if (auto s = weak.lock()) {
                s->OnRecordUpdated.Remove(updated);
                s->OnRecordDelete.Remove(deleted);
            }
        });
    }
    Engine::Ref<EquipController> self(this);
    auto off = [self](Engine::EventToken token) {
        return [self, token] {
            if (EquipController* c = self.Get()) c->OnRecordEquipped.Remove(token);
        };
    };
    Track(off(OnRecordEquipped.Add(this, &EquipController::SendAnalyticsOnEquip)));
    auto& load = Patterns::SaveSystems::SaveController::OnLoad();
    Track([&load, token = load.Add(this, &EquipController::Load)] { load.Remove(token); });
}

void EquipController::Unsubscribe() {
    auto unsubscribers = std::move(unsubscribers_);
    unsubscribers_.clear();
    for (auto& unsubscribe : unsubscribers) unsubscribe();
}

EquipController::BalancePtr EquipController::BalanceOf(const ItemRecordPtr& record) const {
    return Model() ? Model()->GetEquipBalance(record) : nullptr;
}

void EquipController::ProcessEquip(const ItemRecordPtr& record) {
    const BalancePtr balance = BalanceOf(record);
    OnRecordEquipped.Raise(record, true, balance);
    // A weapon without a fitting supply takes the first one of the inventory (a bow its arrows).
    auto weapon = std::dynamic_pointer_cast<Game::DataBase::Classes::Weapon>(balance);
    if (!weapon || GetEquippedSupply(weapon)) return;
    if (ItemRecordPtr supply = FindSupplyInInventory(weapon)) TryEquip(supply);
}

void EquipController::DestroyEquipment(const ItemRecordPtr& record) {
    OnRecordEquipped.Raise(record, false, BalanceOf(record));
}

void EquipController::TryEquip(const ItemRecordPtr& record) {
    if (!Engine::Exists(this)) {
        Engine::Debug::LogError("Equip Null ");
        return;
    }
    TryEquip(record, nullptr);
}

void EquipController::TryEquip(const ItemRecordPtr& record, BalancePtr balance) {
    if (!record) {
        Engine::Debug::LogError("[PlayerEquip] Cant Equip null", this);
        return;
    }
    if (record->HandlerId() == EquipModel::EquipHandlerId) return;
    if (!balance) balance = BalanceOf(record);
    if (!balance) {
        Engine::Debug::LogException("Equip System: No Equip reference" + record->ToString(), "Exception", this);
        return;
    }
    auto equipment = Equipment();
    if (!equipment) return;
    auto* registry = Game::Inventory::ItemStorageController::Instance();
    auto source = registry ? registry->GetStorage(record->HandlerId()) : nullptr;
    if (!source) {
        Engine::Debug::LogException("NullStorage " + record->ToString(), "Exception", this);
        source = InventoryStorage();
        if (!source) return;
    }
    // The stored stack itself: a stale copy is refused (FindStored warns), and the durability set below
    // travels with the row.
    const ItemRecordPtr stored = source->FindStored(record);
    if (!stored) return;
    if (equipment->AddFilter && !equipment->AddFilter(stored)) {
        Engine::Debug::LogWarning("[PlayerEquip] The equipment refuses " + stored->ToString(), this);
        return;
    }
    const std::int32_t durability = stored->Durability();
    const std::int32_t slot = static_cast<std::int32_t>(balance->EquipReference());
    const bool moved = StorageTransaction::Run("Equip", [&] {
        if (stored->Durability() == 0) stored->SetDurability(balance->Durability());
        source->Move(stored, *equipment, slot, true);
        // Every completed move takes the stored row out of its storage (moved, exchanged or merged).
        if (Holds(source->AllRecords(), stored.get()))
            throw StorageTransaction::Abort(stored->ToString() + " was not equipped");
    });
    if (!moved) stored->SetDurability(durability);
    Mirror(record, *stored);
}

void EquipController::Unequip(const ItemRecordPtr& record) {
    Engine::Debug::Log("[EquipManager] Unequip " + (record ? record->ToString() : std::string("null")), this);
    auto equipment = Equipment();
    auto inventory = InventoryStorage();
    if (!record || !equipment || !inventory) return;
    const ItemRecordPtr stored = equipment->FindStored(record);
    if (!stored || stored->Count() < 1) return;
    ItemRecordPtr left;
    // Adding and discarding are one unit: a failed write or a shortfall undoes both. The stack goes
    // in without its equipment slot, so it joins any stack of the item with room.
    const bool done = StorageTransaction::Run("Unequip", [&] {
        auto back = stored->Copy();
        back->SetSlotId(std::nullopt);
        left = inventory->Add(back);
        const std::int32_t toDiscard = stored->Count() - (left ? left->Count() : 0);
        if (toDiscard > 0 && equipment->Discard(stored, toDiscard) > 0)
            throw StorageTransaction::Abort(stored->ToString() + " was not taken off");
    });
    if (done && left)
        if (auto* tips = Game::Tips::TipsManager::Instance()) tips->AddTip("Cant unequip " + left->Name(), 3.0f, 0);
    Mirror(record, *stored);
}

// 1. No record, or one of count 0: the exception "[EquipController] DisDurable :: record == null. ".
// 2. A record that is not a stored row of the equipment (another storage, or taken off already): the
//    exception "[EquipController] Cant Change External Item " + its handler id; nothing changes.
// 3. No balance given: the item's; none logs "[EquipController] No balance.".
// 4. A durability below 1 is first reset to the balance's Durability; then `value` is taken.
// 5. Below 1 the item breaks: one piece is discarded, OnEquipBroken is raised; with no piece left a
//    like item of the inventory is equipped, or the item is announced unequipped once more: true.
//    Pieces left (a stack of supplies) start from the full durability at the next wear.
// 6. Otherwise the row is written. Then OnEquipUpdated; false. A failed write changes nothing.
bool EquipController::DiscardDurability(const ItemRecordPtr& record, BalancePtr balance, std::int32_t value) {
    if (!record || record->Count() == 0) {
        Engine::Debug::LogException("[EquipController] DisDurable :: record == null. " + BalanceText(balance),
                                    "Exception", this);
        return false;
    }
    auto equipment = Equipment();
    const ItemRecordPtr row =
        equipment && record->HandlerId() == equipment->HandlerId()
            ? equipment->FilteredRecord([&](const ItemRecord& r) { return r == *record && r.Id() == record->Id(); })
            : nullptr;
    if (!row) {
        Engine::Debug::LogException(
            "[EquipController] Cant Change External Item " + std::to_string(record->HandlerId()), "Exception", this);
        return false;
    }
    if (!balance) balance = BalanceOf(row);
    if (!balance) {
        Engine::Debug::LogError("[EquipController] No balance.", this);
        return false;
    }
    const std::int32_t before = row->Durability();
    if (row->Durability() < 1) {
        row->SetDurability(balance->Durability());
        Engine::Debug::Log(" balanceItem.Durability = " + std::to_string(balance->Durability()), this);
    }
    row->SetDurability(row->Durability() - value);
    if (row->Durability() < 1) {
        if (equipment->Discard(row, 1) > 0) {
            row->SetDurability(before);
            Mirror(record, *row);
            return false;
        }
        Mirror(record, *row);
        OnEquipBroken().Raise(row);
        if (row->Count() < 1) {
            EquipLikeOrAnnounceOff(row);
            return true;
        }
    } else if (!StorageTransaction::Guard("DiscardDurability",
                                          [&] { StorageTransaction::GameDataBase()->UpdateSingle(row); })) {
        row->SetDurability(before);
        Mirror(record, *row);
        return false;
    }
    Mirror(record, *row);
    OnEquipUpdated.Raise(row, balance);
    return false;
}

}  // namespace Game::Character::EquipSystem
