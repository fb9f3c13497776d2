/*
 * Resolves equipment items to their design records and finds or creates the storage that holds the
 * equipped ones. GetEquipBalance is the centre: the storage's add and swap filters reach it
 * through CanEquip and CanSwap, and the lookups by place reach it through FirstOf. Design data is
 * fetched anew for each lookup, while the storage is kept after the first successful EquipStorage
 * call. Nothing here moves items; the model answers questions and supplies the rules the storage
 * applies.
 */
#include "Game/Character/EquipSystem/EquipModel.h"

#include <string>

#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/DataBase/Classes/Armour.h"
#include "Game/Core/DataBase/Classes/Supply.h"
#include "Game/Core/DataBase/Classes/Weapon.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Services/ConcreteServices/ApplicationLogger/GameException.h"
#include "engine/core/Ref.h"
#include "engine/log/Debug.h"

namespace Game::Character::EquipSystem {

using Game::Constants::ItemTypes;
using Game::Inventory::ItemRecordPtr;
using Game::Inventory::ItemStorage;

namespace {
// The id serves both as the key and in the filter, so only a record with exactly this id is
// accepted. The result is widened to the common equipment type, which lets the three item types
// share one return type.
template <class T>
EquipModel::BalancePtr Lookup(Game::Constants::BalanceDataService& design, std::int32_t id) {
    return design.GetUltimateRecord<T>(id, [id](const T& record) { return record.Id() == id; });
}
}  // namespace

EquipModel::StoragePtr EquipModel::EquipStorage() {
    if (_equipStorage) return _equipStorage;
    auto* registry = Game::Inventory::ItemStorageController::Instance();
    if (!registry || !registry->Model()) {
        Engine::Debug::LogError("[EquipModel] No item storage registry: no equipment storage", this);
        return nullptr;
    }
    // A storage already registered under the handler id is taken over before a new one is
    // considered, so its rows are kept and the id does not get a second storage. It keeps the
    // filters it was built with.
    if (auto registered = registry->Model()->GetStorage(EquipHandlerId)) return _equipStorage = registered;
    // The filters ask this model while it lives; a storage that outlives it refuses exchanges.
    Engine::Ref<EquipModel> self(this);
    // The filters capture a handle and not a bare pointer, because the registry shares ownership
    // of the storage. Once the model is gone both answer false, so adding is refused as well as
    // exchanging.
    auto storage = std::make_shared<ItemStorage>(
        EquipHandlerId, EquipSlotsCount, [self](const ItemRecordPtr& record) { return self && self->CanEquip(record); },
        [self](const ItemRecordPtr& own, const ItemRecordPtr& incoming) {
            return self && self->CanSwap(own, incoming);
        });
    registry->Model()->AddStorage(storage);
    return _equipStorage = storage;
}

std::shared_ptr<Game::Constants::BalanceDataService> EquipModel::BalanceDataService() {
    return Game::DataBase::DataBaseManager::BalanceDataService();
}

EquipModel::StoragePtr EquipModel::InventoryStorage() {
    return Game::Inventory::PlayerStorageManager::InventoryStorage();
}

EquipModel::BalancePtr EquipModel::GetEquipBalance(const ItemRecordPtr& record) const {
    if (!record) return nullptr;
    const std::int32_t id = record->Id();
    const ItemTypes type = Game::Constants::BalanceConverter::ToItemType(id);
    // Tested before any lookup, so asking about an ordinary item costs no database access and logs
    // nothing.
    if (type != ItemTypes::Supply && type != ItemTypes::Weapon && type != ItemTypes::Armour) return nullptr;
    BalancePtr balance;
    if (auto design = BalanceDataService()) {
        using namespace Game::DataBase::Classes;
        balance = type == ItemTypes::Supply   ? Lookup<Supply>(*design, id)
                  : type == ItemTypes::Weapon ? Lookup<Weapon>(*design, id)
                                              : Lookup<Armour>(*design, id);
    }
    // Also reached when the design data is not open yet: a weapon asked about at that moment is
    // logged as missing and gives null.
    if (!balance)
        Engine::Debug::LogException(
            Services::ConcreteServices::GameException("Missing IEquipable balance: " + record->ToString()), this);
    return balance;
}

// Not a silent test: for a supply, weapon or armour without a design record it logs through
// GetEquipBalance.
bool EquipModel::CanEquip(const ItemRecordPtr& record) const { return GetEquipBalance(record) != nullptr; }

// A backpack may change places with another backpack but not with a supply. A null record on
// either side gives false.
bool EquipModel::CanSwap(const ItemRecordPtr& record1, const ItemRecordPtr& record2) const {
    const BalancePtr first = GetEquipBalance(record1);
    const BalancePtr second = GetEquipBalance(record2);
    return first && second && first->EquipReference() == second->EquipReference();
}

// Goes straight to the lookup, without the type test or the log of GetEquipBalance, so an id that
// is no supply just gives null. The cast restores the type that Lookup widened.
std::shared_ptr<Game::DataBase::Classes::Supply> EquipModel::GetSupplyBalance(std::int32_t itemId) const {
    auto design = BalanceDataService();
    return design ? std::dynamic_pointer_cast<Game::DataBase::Classes::Supply>(
                        Lookup<Game::DataBase::Classes::Supply>(*design, itemId))
                  : nullptr;
}

// With `checked` one unresolvable row spoils the whole answer, wherever it sits. For a backpack
// row followed by an unresolvable one, asking for Backpack gives null when checked and the
// backpack record when not.
ItemRecordPtr EquipModel::FirstOf(EquipReference reference, bool checked) {
    auto storage = EquipStorage();
    if (!storage) return nullptr;
    ItemRecordPtr first;
    for (const ItemRecordPtr& record : storage->AllRecords()) {
        const BalancePtr balance = GetEquipBalance(record);
        if (!balance) {
            if (!checked) continue;
            Engine::Debug::LogError("Not equipable equipped. " + record->Name() + " " + std::to_string(record->Id()),
                                    this);
            return nullptr;
        }
        if (!first && balance->EquipReference() == reference) {
            first = record;
            // The checked form must go on after a match, since a later row may still turn the
            // answer into null. The first match is kept because `first` is set only once.
            if (!checked) break;
        }
    }
    return first;
}

// False therefore means either that the place is free or that some equipped row has no equipment
// record.
bool EquipModel::IsEquipped(EquipReference reference) { return GetEquipped(reference) != nullptr; }

ItemRecordPtr EquipModel::GetEquipped(EquipReference reference) { return FirstOf(reference, true); }

// The form to use when one unresolvable row must not hide the others: it skips such rows and stops
// at the first match.
ItemRecordPtr EquipModel::GetEquippedRecord(EquipReference reference) { return FirstOf(reference, false); }

}  // namespace Game::Character::EquipSystem
