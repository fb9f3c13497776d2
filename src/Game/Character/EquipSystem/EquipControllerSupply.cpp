// The equipment controller's automatic equipping, weapon supplies, slot load and analytics.
#include <string>
#include <vector>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/DataBase/Classes/Armour.h"
#include "Services/ConcreteServices/Analytics/CompleteAnalyticsEvent.h"
#include "Services/ConcreteServices/ApplicationLogger/GameException.h"
#include "engine/log/Debug.h"

namespace Game::Character::EquipSystem {

using Game::Constants::ItemTypes;
using Game::DataBase::Classes::Armour;
using Game::DataBase::Classes::Supply;
using Game::Inventory::ItemRecord;

namespace {
// The type is derived from the item id alone, so this needs no design record and also holds for a
// row whose record is missing.
bool IsSupply(const ItemRecord& record) {
    return Game::Constants::BalanceConverter::ToItemType(record.Id()) == ItemTypes::Supply;
}
bool SameItem(const ItemRecord& a, std::int32_t id) { return a.Id() == id; }
}  // namespace

// Serves a row that has just run out. The like stack is matched by item id only, and the emptied
// record is passed to DestroyEquipment only when the inventory has no such stack.
void EquipController::EquipLikeOrAnnounceOff(const ItemRecordPtr& record) {
    auto inventory = InventoryStorage();
    const std::int32_t id = record->Id();
    if (auto like =
            inventory ? inventory->FilteredRecord([id](const ItemRecord& r) { return SameItem(r, id); }) : nullptr)
        TryEquip(like, nullptr);
    else
        DestroyEquipment(record);
}

void EquipController::AutoEquip(const ItemRecordPtr& record) {
    auto inventory = InventoryStorage();
    if (!record || !inventory || !Model()) return;
    const std::int32_t id = record->Id();
    // The record passed in only supplies the id. What gets equipped is the stack lying in the
    // inventory, so an item that never reached it changes nothing.
    const ItemRecordPtr stored = inventory->FilteredRecord([id](const ItemRecord& r) { return SameItem(r, id); });
    if (!stored) return;
    const BalancePtr balance = BalanceOf(stored);
    if (!balance) return;
    const EquipReference place = balance->EquipReference();
    if (!Model()->IsEquipped(place)) {
        TryEquip(stored, balance);
        return;
    }
    // A taken place is given up only by a backpack, and only for more bonus slots.
    if (place != EquipReference::Backpack) return;
    auto incoming = std::dynamic_pointer_cast<Armour>(balance);
    auto worn = std::dynamic_pointer_cast<Armour>(BalanceOf(Model()->GetEquippedRecord(EquipReference::Backpack)));
    // The comparison is strict: with 8 bonus slots worn, another backpack of 8 stays in the
    // inventory and one of 12 replaces it. A worn row that does not resolve to Armour gives way to
    // any backpack that does.
    if (incoming && (!worn || incoming->BonusInventorySlots() > worn->BonusInventorySlots())) TryEquip(stored, balance);
}

// More than one equipped supply is reported but tolerated: the first in storage order is still
// returned.
EquipController::ItemRecordPtr EquipController::GetEquippedSupplyRecord() {
    StoragePtr equipment = Equipment();
    if (!equipment) return nullptr;
    const std::vector<ItemRecordPtr> supplies = equipment->FilteredRecords(IsSupply);
    if (supplies.size() > 1) {
        std::string names;
        for (const ItemRecordPtr& s : supplies) names += (names.empty() ? "" : ",") + s->Name();
        // Built only to be logged with the joined names as its source; it is not thrown, so the
        // caller carries on.
        Services::ConcreteServices::GameException error("Multi supply equipped");
        error.SetSource(names);
        Engine::Debug::LogException(error, this);
    }
    return supplies.empty() ? nullptr : supplies.front();
}

// Searches all equipped supplies instead of taking the first one, so with two equipped the one
// fitting the weapon is found wherever it sits. A supply of another attack type counts as none.
EquipController::SupplyPtr EquipController::GetEquippedSupply(const WeaponPtr& weapon) {
    if (!weapon) {
        Engine::Debug::Log("trying to get supply by null weapon", this);
        return nullptr;
    }
    StoragePtr equipment = Equipment();
    if (!equipment || !Model()) return nullptr;
    GetEquippedSupplyRecord();  // reports more than one
    for (const ItemRecordPtr& record : equipment->FilteredRecords(IsSupply))
        if (SupplyPtr supply = Model()->GetSupplyBalance(record->Id());
            supply && supply->AttackType() == weapon->AttackType())
            return supply;
    return nullptr;
}

// Returns the stored stack, not its design record, so the caller can hand it on to be equipped.
// The first fitting stack in storage order wins, whatever its count.
EquipController::ItemRecordPtr EquipController::FindSupplyInInventory(const WeaponPtr& weapon) {
    auto inventory = InventoryStorage();
    if (!weapon || !inventory) return nullptr;
    const std::vector<ItemRecordPtr> supplies = inventory->FilteredRecords(IsSupply);
    for (const ItemRecordPtr& record : supplies)
        if (auto supply = std::dynamic_pointer_cast<Supply>(BalanceOf(record));
            supply && supply->AttackType() == weapon->AttackType())
            return record;
    if (supplies.empty())
        Engine::Debug::Log("[PlayerEquip] There is no Supply with Type " +
                               Engine::TypeRegistry::EnumName(weapon->AttackType()) + " in Inventory; ",
                           this);
    return nullptr;
}

// Callers hold the design record, so the equipped row is found again through its id. With none
// equipped under that id nothing happens.
void EquipController::DiscardSupply(const SupplyPtr& supply) {
    if (!supply) {
        Engine::Debug::LogException(Services::ConcreteServices::GameException("[Equip] Try To Discard Null Supply"),
                                    this);
        return;
    }
    StoragePtr equipment = Equipment();
    const std::int32_t id = supply->Id();
    const ItemRecordPtr record =
        equipment ? equipment->FilteredRecord([id](const ItemRecord& r) { return SameItem(r, id); }) : nullptr;
    // A positive result from the storage ends the call here, before any replacement is sought.
    if (!record || equipment->Discard(record, 1) > 0) return;
    // The shared pointer keeps the record readable after the discard. Going from 3 pieces to 2
    // needs nothing more; going from 1 to 0 brings in a like stack or announces the supply off.
    if (record->Count() < 1) EquipLikeOrAnnounceOff(record);
}

// A record that does not resolve to a Weapon gives null. The filter tests the place as well as the
// attack type, so a Supply row meant for another place is not accepted.
EquipController::SupplyPtr EquipController::CreateSupply(const ItemRecordPtr& record) {
    auto weapon = std::dynamic_pointer_cast<Game::DataBase::Classes::Weapon>(BalanceOf(record));
    auto design = EquipModel::BalanceDataService();
    if (!weapon || !design) return nullptr;
    const auto attackType = weapon->AttackType();
    return design->GetUltimateRecord<Supply>(record->Id(), [attackType](const Supply& s) {
        return s.EquipReference() == EquipReference::Supply && s.AttackType() == attackType;
    });
}

void EquipController::UpdateUIController() {
    StoragePtr equipment = Equipment();
    if (!equipment) return;
    for (const ItemRecordPtr& record : equipment->AllRecords()) {
        // An emptied row gets both calls in this order: it is announced off first, then still
        // reported through OnEquipUpdated.
        if (record->Count() < 1) DestroyEquipment(record);
        OnEquipUpdated.Raise(record, BalanceOf(record));
    }
}

// The slot number is not needed: the rows are read from whatever the equipment storage holds at
// the time of the call, so this must run after the slot's data is in place. Each row goes through
// ProcessEquip and not TryEquip, since it already sits in its slot.
void EquipController::Load(int /*slot*/) {
    if (StoragePtr equipment = Equipment())
        for (const ItemRecordPtr& record : equipment->AllRecords()) ProcessEquip(record);
}

// The state is the parameter's name and the item its value: a record named "Axe" being equipped
// sends On = Axe. Without an architecture root or event bus the event is dropped silently, and
// equipping goes on.
void EquipController::SendAnalyticsOnEquip(const ItemRecordPtr& record, bool equipped, const BalancePtr& /*balance*/) {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* bus = root ? root->EventManager() : nullptr;
    if (!bus || !record) return;
    using namespace Services::ConcreteServices::Analytics;
    bus->PushEvent(CompleteAnalyticsEvent("Equip", {AnalyticsParam(equipped ? "On" : "Off", record->Name())}));
}

}  // namespace Game::Character::EquipSystem
