#pragma once
// Equips and takes off the player's items, wears their durability down and tells the game through its
// events. A scene controller over EquipModel, listed in a start list; Instance() is set at creation
// and reads null once the component is gone.
//
// - TryEquip(record, balance): moves a stored stack (of the inventory, a chest, ...) into the
//   equipment slot of its place: into a free slot; exchanged with the item there (which goes to the
//   record's former storage and slot); or merged with the same item, the rest staying where it was. A
//   record of durability 0 gets the design durability. An equip that cannot complete (a stale record,
//   the storage's add filter refusing, a refused exchange, a failed write) leaves the record where it
//   was, with its count and durability.
// - Unequip(record): the equipped stack goes back to the inventory as one unit: what does not fit
//   stays equipped (tip "Cant unequip " + name), a failed write undoes the whole take-off.
// - DiscardDurability(record, balance, value): wears an equipped stack; see the .cpp. True when the
//   item broke and none of it is left.
// - OnRecordEquipped(record, true, balance) after every write of an equipment row (ProcessEquip: a
//   weapon with no fitting supply equipped then equips the first fitting supply of the inventory);
//   OnRecordEquipped(record, false, balance) when one is deleted (taken off or destroyed).
//   OnEquipUpdated after a wear; OnEquipBroken (class-wide) when a piece breaks. Every announcement
//   pushes the analytics event "Equip" with "On" / "Off" = the item's name.
// - AutoEquip(record): an item just crafted or taken from the inbox: the first inventory stack of
//   that item is equipped when its place is free; a backpack also replaces one with fewer
//   BonusInventorySlots.
// - Supplies: GetEquippedSupply(weapon) (the equipped Supply design record of the weapon's attack
//   type), GetEquippedSupplyRecord(), FindSupplyInInventory(weapon), DiscardSupply(supply) (one piece
//   used; the last one is followed by a like stack of the inventory), CreateSupply(record) (the Supply
//   design record fitting a weapon record).
// - UpdateUIController(): every equipped stack below one piece is announced off; OnEquipUpdated for
//   each. Load(slot): after a slot loaded every equipped row is announced again.
// - Subscribe(): the equipment storage's writes and deletes, the context menu's equip and supply
//   signals, the crafted and inbox items taken, the slot load, the analytics, and the inventory size
//   (PlayerStorageSizeController::HandleEquip, when the scene has one); Unsubscribe() drops them all.
// - The player's armour (IArmourModule): the worn armour pieces (equipment rows of type Armour) and
//   every "ArmourBalance" row whose Source is a worn piece's name, in table order. With D the damage
//   of the hit, each row takes DamageAbsorption + D / 5 x (1 - p) off, p being the attack's
//   penetration of the row (ArmourModule::Penetration: each difference to a defence clamped to 0..100,
//   so p runs 0..3 and an attack beating a piece by more than 100 points in total adds damage); the
//   result is at least 0. ProcessArmour (the hit) then wears the first worn piece of each row by 1;
//   CalculateDamage wears nothing. AsArmourModule() is the module a receiver holds: it reaches this
//   controller through a handle and changes nothing once the controller is gone. The *Of forms are the
//   same over a controller that may be none (the hit then passes unchanged). The armour rows are read
//   in WornArmour() only.
// Main thread only; storage events of one operation are raised after it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/Character/EquipSystem/EquipModel.h"
#include "Game/CombatSystem/IArmourModule.h"
#include "Game/Core/DataBase/Classes/Supply.h"
#include "Game/Core/DataBase/Classes/Weapon.h"
#include "Game/Core/DataBase/Classes/ArmourData.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::EquipSystem {

class EquipController : public Architecture::Core::Controller::ControllerMono<EquipModel>,
                        public Game::CombatSystem::IArmourModule {
public:
    using ItemRecordPtr = Game::Inventory::ItemRecordPtr;
    using BalancePtr = EquipModel::BalancePtr;
    using StoragePtr = EquipModel::StoragePtr;

    static EquipController* Instance() { return instance_.Get(); }

    Engine::Event<const ItemRecordPtr&, bool, const BalancePtr&> OnRecordEquipped;
    Engine::Event<const ItemRecordPtr&, const BalancePtr&> OnEquipUpdated;
    static Engine::Event<const ItemRecordPtr&>& OnEquipBroken();

    EquipModel::StoragePtr InventoryStorage() const { return EquipModel::InventoryStorage(); }

    void TryEquip(const ItemRecordPtr& record);
    void TryEquip(const ItemRecordPtr& record, BalancePtr balance);
    void Unequip(const ItemRecordPtr& record);
    void ProcessEquip(const ItemRecordPtr& record);
    void DestroyEquipment(const ItemRecordPtr& record);
    bool DiscardDurability(const ItemRecordPtr& record, BalancePtr balance, std::int32_t value);

    using SupplyPtr = std::shared_ptr<Game::DataBase::Classes::Supply>;
    using WeaponPtr = std::shared_ptr<Game::DataBase::Classes::Weapon>;
    void AutoEquip() {}
    void AutoEquip(const ItemRecordPtr& record);
    void DiscardSupply(const SupplyPtr& supply);
    SupplyPtr GetEquippedSupply(const WeaponPtr& weapon);
    ItemRecordPtr GetEquippedSupplyRecord();
    ItemRecordPtr FindSupplyInInventory(const WeaponPtr& weapon);
    SupplyPtr CreateSupply(const ItemRecordPtr& record);
    void UpdateUIController();
    void Load(int slot);

    void ProcessArmour(AttackData& data) override;
    AttackData CalculateDamage(const AttackData& data) const override;
    bool CanBeDamaged(const std::vector<AttackData>& attacks) const override;
    std::shared_ptr<Game::CombatSystem::IArmourModule> AsArmourModule();
    static void ProcessArmourOf(EquipController* controller, AttackData& data);
    static AttackData CalculateDamageOf(const EquipController* controller, const AttackData& data);
    static bool CanBeDamagedOf(const EquipController* controller, const std::vector<AttackData>& attacks);

    void OnCreate() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    struct WornPiece {
        ItemRecordPtr record;
        std::shared_ptr<Game::DataBase::Classes::ArmourData> row;
    };

    BalancePtr BalanceOf(const ItemRecordPtr& record) const;
    StoragePtr Equipment() const { return Model() ? Model()->EquipStorage() : nullptr; }
    // The first inventory stack of the item, equipped; or, with none, `record` announced off.
    void EquipLikeOrAnnounceOff(const ItemRecordPtr& record);
    void SendAnalyticsOnEquip(const ItemRecordPtr& record, bool equipped, const BalancePtr& balance);
    void Track(std::function<void()> unsubscribe) { unsubscribers_.push_back(std::move(unsubscribe)); }
    // The design rows of the worn armour, each with the first worn piece it describes.
    std::vector<WornPiece> WornArmour() const;
    static void Reduce(AttackData& data, const std::vector<WornPiece>& pieces);

    static inline Engine::Ref<EquipController> instance_;
    std::vector<std::function<void()>> unsubscribers_;
};

ENGINE_TYPE(EquipController, "Game.Character.EquipSystem.EquipController")
    .Implements<Architecture::Core::Controller::IController>()
    .Implements<Game::CombatSystem::IArmourModule>();

}  // namespace Game::Character::EquipSystem
