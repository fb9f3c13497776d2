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
// - OnRecordEquipped(record, true, balance) after every write of an equipment row;
//   OnRecordEquipped(record, false, balance) when one is deleted (taken off or destroyed).
//   OnEquipUpdated after a wear; OnEquipBroken (class-wide) when a piece breaks.
// - The player's armour (IArmourModule): the worn armour pieces (equipment rows of type Armour) and
//   every "ArmourBalance" row whose Source is a worn piece's name, in table order. With D the damage
//   of the hit, each row takes DamageAbsorption + D / 5 x (1 - p) off, p being the attack's
//   penetration of the row (ArmourModule::Penetration, not clamped: an attack far above the defences
//   adds damage); the result is at least 0. ProcessArmour (the hit) then wears the first worn piece
//   of each row by 1; CalculateDamage wears nothing. AsArmourModule() is the module a receiver holds:
//   it reaches this controller through a handle and changes nothing once the controller is gone.
// Main thread only; storage events of one operation are raised after it.
#include <cstdint>
#include <memory>
#include <vector>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/Character/EquipSystem/EquipModel.h"
#include "Game/CombatSystem/IArmourModule.h"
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

    void ProcessArmour(AttackData& data) override;
    AttackData CalculateDamage(const AttackData& data) const override;
    bool CanBeDamaged(const std::vector<AttackData>& attacks) const override;
    std::shared_ptr<Game::CombatSystem::IArmourModule> AsArmourModule();

    void OnCreate() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    struct WornPiece {
        ItemRecordPtr record;
        std::shared_ptr<Game::DataBase::Classes::ArmourData> row;
    };

    BalancePtr BalanceOf(const ItemRecordPtr& record) const;
    // The design rows of the worn armour, each with the first worn piece it describes.
    std::vector<WornPiece> WornArmour() const;
    static void Reduce(AttackData& data, const std::vector<WornPiece>& pieces);

    static inline Engine::Ref<EquipController> instance_;
    EquipModel::StoragePtr subscribed_;
    Engine::EventToken updated_;
    Engine::EventToken deleted_;
};

ENGINE_TYPE(EquipController, "Game.Character.EquipSystem.EquipController")
    .Implements<Architecture::Core::Controller::IController>()
    .Implements<Game::CombatSystem::IArmourModule>();

}  // namespace Game::Character::EquipSystem
