/*
 * Derives the inventory limit and the quick-slot bonus from the armour being worn. Both handlers
 * react to the same equipment event and recount the whole equipment through EquippedBonus,
 * differing only in which Armour getter they pass. The results go to the static EquipAdditiveSlots
 * and to the quick-slot model's BonusSlots, and a resize follows only on a change. The
 * subscription depends on an equipment controller that can appear late, so OnFrame keeps looking
 * until one is found.
 */
#include "Game/Core/Storage/Inventory/PlayerStorageSizeController.h"

#include <optional>

#include "Game/Constants/BalanceConverter.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Core/DataBase/Classes/Armour.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/Inventory/QuickSlots/QuickSlotsManager.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Systems/Wallet/WalletsManager.h"
#include "engine/log/Debug.h"

namespace Game::Inventory {

using Game::DataBase::Classes::Armour;
using Systems::Wallet::WalletsManager;

namespace {
std::shared_ptr<Systems::Wallet::CurrencyWallet> SlotWallet() {
    auto* wallets = WalletsManager::Instance();
    // Null when the wallets are not there: ShopAdditiveSlots then reads 0 and SetShopAdditiveSlots
    // does nothing.
    return wallets ? wallets->GetWallet(WalletsManager::SLOT_KEY) : nullptr;
}

using BonusOf = std::int32_t (Armour::*)() const;

// The armour slots of one equipment row (0 for anything that is no armour).
std::int32_t BonusSlotsOf(Game::Constants::BalanceDataService& balance, const ItemRecord& row, BonusOf bonus) {
    const std::int32_t id = row.Id();
    // The type is tested first, so the Armour table is not searched for the id of another kind of
    // item.
    if (Game::Constants::BalanceConverter::ToItemType(id) != Game::Constants::ItemTypes::Armour) return 0;
    auto armour = balance.GetUltimateRecord<Armour>(id, [id](const Armour& a) { return a.Id() == id; });
    return armour ? (armour.get()->*bonus)() : 0;
}

// The sum of one bonus over the armour rows of the equipment as it is stored now; none without
// design data (logged).
std::optional<std::int32_t> EquippedBonus(BonusOf bonus, const Engine::Object* context) {
    auto designData = Game::DataBase::DataBaseManager::BalanceDataService();
    if (!designData) {
        Engine::Debug::LogError("[PlayerStorageSizeController] No design data: the armour slots are not counted",
                                context);
        // Not the same as 0: a 0 would be taken for "no armour worn" and shrink the inventory,
        // while nullopt makes both handlers keep the last known bonus.
        return std::nullopt;
    }
    // The equipment's rows, whether or not its storage object is registered yet.
    ItemStorageController* registry = ItemStorageController::Instance();
    auto equipment = registry ? registry->GetStorage(PlayerStorageSizeController::EquipHandlerId) : nullptr;
    // This temporary storage is only read and is not registered, so its limit of 0 plays no part
    // in the sum.
    if (!equipment) equipment = std::make_shared<ItemStorage>(PlayerStorageSizeController::EquipHandlerId, 0);
    std::int32_t slots = 0;
    // Two armour rows with bonuses 2 and 3 and one weapon row give 2 + 3 + 0 = 5.
    for (const ItemRecordPtr& row : equipment->AllRecords()) slots += BonusSlotsOf(*designData, *row, bonus);
    return slots;
}
}  // namespace

std::int32_t PlayerStorageSizeController::ShopAdditiveSlots() {
    auto wallet = SlotWallet();
    return wallet ? wallet->Currency() : 0;
}

void PlayerStorageSizeController::SetShopAdditiveSlots(std::int32_t value) {
    if (auto wallet = SlotWallet()) wallet->SetCurrency(value);
}

Engine::Event<>& PlayerStorageSizeController::OnInventoryResized() {
    static Engine::Event<> event;
    return event;
}

std::shared_ptr<ItemStorage> PlayerStorageSizeController::InventoryStorage() {
    return PlayerStorageManager::InventoryStorage();
}

void PlayerStorageSizeController::ResizeInventory() {
    auto inventory = InventoryStorage();
    if (!inventory) return;
    // The size is set before the event is raised, so listeners that read the limit see the new
    // one.
    inventory->SetSize(InventoryLimit());
    OnInventoryResized().Raise();
}

void PlayerStorageSizeController::HandleEquip(const ItemRecordPtr&, bool,
                                              const std::shared_ptr<Game::DataBase::Classes::IEquipBalance>& balance) {
    // A cast of a null balance is null as well, so the handler ends both for non-armour and for a
    // missing balance. The record and the state flag are not used, because the bonus is recounted
    // from the stored rows.
    if (!dynamic_cast<const Armour*>(balance.get())) return;
    const auto slots = EquippedBonus(&Armour::BonusInventorySlots, this);
    if (!slots) return;
    // Has to be stored before the lines below, as InventoryLimit reads it, also when
    // InventoryStorage creates the inventory right here. With 4 armour slots and 2 bought ones the
    // limit is 4 + 2 + 11 = 17.
    EquipAdditiveSlots = *slots;
    auto inventory = InventoryStorage();
    if (inventory && inventory->Limit() != InventoryLimit()) ResizeInventory();
}

void PlayerStorageSizeController::UpdateQuickSlotSize(
    const ItemRecordPtr&, bool, const std::shared_ptr<Game::DataBase::Classes::IEquipBalance>& balance) {
    if (!dynamic_cast<const Armour*>(balance.get())) return;
    auto* quickSlots = Game::QuickSlots::QuickSlotsManager::Instance();
    auto* model = quickSlots ? quickSlots->Model() : nullptr;
    if (!model) return;
    // Counted from the pieces worn, not added and taken per announcement: a broken piece is announced
    // off twice.
    const auto bonus = EquippedBonus(&Armour::BonusQuickSlots, this);
    // An unchanged bonus stops here, which spares the bar a rebuild on each armour announcement.
    if (!bonus || *bonus == model->BonusSlots) return;
    // Written before the resize, because ResizeAvailableSlots has the model resize its slots.
    model->BonusSlots = *bonus;
    quickSlots->ResizeAvailableSlots();
}

void PlayerStorageSizeController::ListenToEquipment() {
    using Game::Character::EquipSystem::EquipController;
    // A live handle means both handlers are already subscribed; without this test OnFrame would
    // add them again.
    if (equipment_) return;
    EquipController* controller = EquipController::Instance();
    if (!controller) return;
    equipment_ = controller;
    // HandleEquip is added first so that the inventory limit is brought up to date before the
    // quick-slot bar is.
    equip_ = controller->OnRecordEquipped.Add(this, &PlayerStorageSizeController::HandleEquip);
    quickSlots_ = controller->OnRecordEquipped.Add(this, &PlayerStorageSizeController::UpdateQuickSlotSize);
}

void PlayerStorageSizeController::StopListening() {
    // The handle is typed as a plain Component, hence the cast; when no controller is behind it,
    // there is nothing to unsubscribe from.
    if (auto* controller = dynamic_cast<Game::Character::EquipSystem::EquipController*>(equipment_.Get())) {
        controller->OnRecordEquipped.Remove(equip_);
        controller->OnRecordEquipped.Remove(quickSlots_);
    }
    equipment_ = nullptr;
}

void PlayerStorageSizeController::OnEnable() { ListenToEquipment(); }

// The equipment controller may be made after this one, or made anew: until one is heard, each frame
// looks for it (a handle test while listening).
void PlayerStorageSizeController::OnFrame() {
    if (!equipment_) ListenToEquipment();
}

void PlayerStorageSizeController::OnDisable() {
    // The field is static and outlives this object, so without the reset the old armour bonus
    // would carry over into the next scene's limit.
    EquipAdditiveSlots = 0;
    StopListening();
}

}  // namespace Game::Inventory
