#pragma once
// A world entity with a `SourceBalance` design record: a damage receiver when the record gives health,
// and hooks for hits, death and processed drops (subclasses override the `Listen...` steps).
//
// - `Initialize()` (at creation, before the entity is announced): `InitializeBalance()`, the entity's
//   own binding walk, then a record with `MaxHealth` > 0 gets its receiver (`FirstOrCreate`,
//   initialized with the record); otherwise a record with a name loses its receiver.
// - `InitializeBalance()`: the first design row whose `SourceName` is the balance id; none logs
//   "[DestroyableObject] Balance Data not found: " + id and keeps an editor-set record with a name,
//   else an empty record named by the id (`DropPeriod` -1, `RespawnTime` -1).
// - While enabled, `ListenDamageReceived` and `ListenDie` follow the receiver and `ListenDropProcessed`
//   the drop module; every disable removes the three, so a pooled object holds one set.
// - `EnvironmentDestroy()`: `OnDestroyHandler`, then the object goes back to the pool, unless the
//   entity is marked for removal (a `DestroyComponent` listed) or its object is already being destroyed:
//   the destroy system removes it then, and a scene object is never parked in a pool and destroyed too.
#include <memory>
#include <string>

#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Drop/DropModule.h"
#include "Game/Environment/BalanceEntity.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::Environment {

class DestroyableObject : public BalanceEntity {
public:
    using Record = std::shared_ptr<Game::DataBase::Classes::SourceBalance>;
    using AttackData = Game::DataBase::Classes::AttackData;
    using GameEntity::Initialize;

    DestroyableObject() = default;
    DestroyableObject(const DestroyableObject& other);

    const Record& SourceBalance() const { return _sourceBalance; }
    void SetSourceBalance(Record value) { _sourceBalance = std::move(value); }

    void Initialize() override;
    void Clear() override;
    virtual Game::CombatSystem::DamageReceiver* DamageReceiver();
    Game::Drop::DropModule* Drop() { return Get<Game::Drop::DropModule>(); }
    virtual Engine::Vector3 LookPosition();
    virtual void Reset() { GameEntity::Initialize(); }
    void OnEnable() override;
    void OnDisable() override;
    virtual void ListenDropProcessed();
    virtual void ListenDamageReceived(const AttackData& /*attackData*/, Engine::Transform* /*damager*/) {}
    virtual void ListenDie(Game::CombatSystem::DamageReceiver* /*receiver*/, Engine::Transform* /*killer*/) {}
    virtual void EnvironmentDestroy();
    virtual void InitializeBalance();

    Engine::Event<> OnDestroyHandler;

    Record _sourceBalance;  // scene data: used when the design data has no row

private:
    Engine::Ref<Game::CombatSystem::DamageReceiver> _damageReceiver;
    Engine::Ref<Game::CombatSystem::DamageReceiver> listenedReceiver_;
    Engine::Ref<Game::Drop::DropModule> listenedDrop_;
    Engine::EventToken damageToken_, dieToken_, dropToken_;
};

ENGINE_TYPE(DestroyableObject, "Game.Environment.DestroyableObject").Base<BalanceEntity>();

}  // namespace Game::Environment
