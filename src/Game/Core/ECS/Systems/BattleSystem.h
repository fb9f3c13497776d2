#pragma once
// The battle system: every hit on an entity becomes lost health and, at zero, a death.
//
// - `OnEntityCreate(entity)`: an entity with a `BalanceHandlerComponent` whose balance has a
//   `MaxHealth` above 0 gets its `DamageReceiver` (`GetOrCreate`), initialized with the balance and
//   its `SourceName`, and this system follows its `OnDamageSent` (`ApplyDamage`) and `OnDie`
//   (`ProcessDieEvent`); those handlers are bound to this system's life, so a receiver that outlives
//   the scene (kept by the pool) never calls a destroyed system. Otherwise a listed receiver of
//   exactly that class is destroyed.
// - `ApplyDamage(sender, target, data)`, in order: no sender: logged, ignored; an inactive target:
//   ignored; the damage is the receiver's `CalculateDamage` with the killer's transform (reported
//   back to the receiver, so `SendDamage` does not calculate again); the target's `HealthComponent`
//   (`GetOrCreate`) takes health - damage (the receiver's metric clamps it); a damage other than 0
//   raises the receiver's `OnDamageReceived` with the attack as sent; health at 0 or below raises
//   its `OnDie`; last, `DamageReceived(sender, target, damage)` goes on the bus (for the fatal hit
//   after everything the death caused).
// - `ProcessDieEvent`: `DeadComponent` added and announced, `HealthComponent` destroyed (its row
//   deleted), then `DamageReceiverDead` on the bus.
// - `IsActive(entity, receiver)`: no receiver: false; a `HealthComponent`: its health above 0;
//   otherwise no `DeadComponent` and a balance with `MaxHealth` above 0.
// - `Run()`: each queued `DamageComponent` whose entity has a receiver is sent and then destroyed;
//   one whose entity has none waits for a later frame.
// The killer of a hit is the sender's transform; for the player, its attack controller's.
#include <memory>
#include <vector>

#include "Architecture/EventManager/IEventData.h"
#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "CommonCode/Patterns/ECS/ComponentCollection.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/DataBase/Classes/AttackData.h"
#include "Game/Core/ECS/Components/GameComponent.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace Architecture::EventManager {
class EventManager;
}
namespace Game::CombatSystem {
class DamageReceiver;
}

namespace Game::Core::Development::Systems {

class BattleSystem : public Patterns::ECS::AbstractSystem {
public:
    using AttackData = Game::DataBase::Classes::AttackData;
    using GameEntity = Patterns::ECS::GameEntity;
    using DamageReceiver = Game::CombatSystem::DamageReceiver;

    // The mark that an entity has died (table "DeadComponent": GameId).
    class DeadComponent : public Components::GameComponent {};

    // A hit queued on its target entity, filled in before `AddModule`; delivered, then destroyed.
    class DamageComponent : public Patterns::ECS::AbstractComponent {
    public:
        const Game::DataBase::Classes::AttackData& Data() const { return data; }
        void SetData(const Game::DataBase::Classes::AttackData& value) { data = value; }

        Game::DataBase::Classes::AttackData data;
        Engine::Ref<Patterns::ECS::GameEntity> sender;
        Engine::Ref<Engine::Collider> hitCollider;
    };

    // Bus message of every applied hit: `AttackData` is the damage after the target's steps.
    class DamageReceived : public Architecture::EventManager::IEventData {
    public:
        DamageReceived(GameEntity* sender, GameEntity* target, const Game::DataBase::Classes::AttackData& attackData)
            : sender_(sender), target_(target), attackData_(attackData) {}
        GameEntity* Sender() const { return sender_.Get(); }
        GameEntity* Target() const { return target_.Get(); }
        const Game::DataBase::Classes::AttackData& AttackData() const { return attackData_; }

    private:
        Engine::Ref<GameEntity> sender_;
        Engine::Ref<GameEntity> target_;
        Game::DataBase::Classes::AttackData attackData_;
    };

    // Bus message of a death.
    class DamageReceiverDead : public Architecture::EventManager::IEventData {
    public:
        DamageReceiverDead(Game::CombatSystem::DamageReceiver* damageReceiver, Engine::Transform* killer,
                           GameEntity* entity);
        GameEntity* Entity() const { return entity_.Get(); }
        Game::CombatSystem::DamageReceiver* DamageReceiver() const;
        Engine::Transform* Killer() const { return killer_.Get(); }

    private:
        Engine::Ref<GameEntity> entity_;
        Engine::Ref<Game::CombatSystem::DamageReceiver> receiver_;
        Engine::Ref<Engine::Transform> killer_;
    };

    // The architecture root's bus; none without a root.
    Architecture::EventManager::EventManager* EventManager() const;

    void Initialize() override;
    void OnEntityCreate(GameEntity* entity) override;
    void Run() override;

    void ApplyDamage(GameEntity* sender, GameEntity* target, const AttackData& data);
    void ProcessDieEvent(DamageReceiver* receiver, Engine::Transform* killer);
    static bool IsActive(GameEntity* entity, DamageReceiver* receiver);
    void ProcessDamageComponent(DamageReceiver* receiver, DamageComponent* damageComponent);
    void PushDeathEvent(DamageReceiver* receiver, Engine::Transform* killer);

    // Queued hits waiting for their entity's receiver.
    std::size_t QueuedCount() const { return _damageComponents ? _damageComponents->Collection().Count() : 0; }

private:
    static Engine::Transform* KillerTransform(GameEntity* sender);
    void Push(Architecture::EventManager::IEventData& message);

    std::unique_ptr<Patterns::ECS::ComponentCollection<DamageComponent>> _damageComponents;
    std::vector<Engine::Ref<DamageComponent>> runList_;  // reused each frame
};

[[maybe_unused]] inline const Engine::TypeRegistration engineTypeRegistration_BattleSystem_DeadComponent =
    Components::KeyedComponentType<BattleSystem::DeadComponent>(
        "Game.Core.Development.Systems.BattleSystem+DeadComponent");

ENGINE_TYPE_AS(BattleSystem_DamageComponent, BattleSystem::DamageComponent,
               "Game.Core.Development.Systems.BattleSystem+DamageComponent")
    .Base<Patterns::ECS::AbstractComponent>()
    .Attribute(Packages::SQLiteDatabase::DeclaredOnlyAttribute{});

ENGINE_TYPE_AS(BattleSystem_DamageReceived, BattleSystem::DamageReceived,
               "Game.Core.Development.Systems.BattleSystem+DamageReceived")
    .Implements<Architecture::EventManager::IEventData>();
ENGINE_TYPE_AS(BattleSystem_DamageReceiverDead, BattleSystem::DamageReceiverDead,
               "Game.Core.Development.Systems.BattleSystem+DamageReceiverDead")
    .Implements<Architecture::EventManager::IEventData>();

ENGINE_TYPE(BattleSystem, "Game.Core.Development.Systems.BattleSystem").Base<Patterns::ECS::AbstractSystem>();

}  // namespace Game::Core::Development::Systems
