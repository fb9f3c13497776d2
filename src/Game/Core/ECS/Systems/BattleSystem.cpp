/*
 * Turns hits into lost health and deaths. A hit queued as a component is sent by the frame pass
 * through the target's damage receiver, whose events are bound to this system when the entity is
 * created. The damage handler checks that the target can still be hurt, writes the health and
 * raises the receiver's events; a fatal hit runs the death handler inside that same call. Bus
 * messages therefore come out nested: the death is announced before the damage that caused it.
 */
#include "Game/Core/ECS/Systems/BattleSystem.h"

#include "Architecture/EventManager/EventManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/BuildSystem/Replace/ReplaceModule.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/HealthComponent.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Core::Development::Systems {

using Components::BalanceHandlerComponent;
using Components::HealthComponent;

BattleSystem::DamageReceiverDead::DamageReceiverDead(Game::CombatSystem::DamageReceiver* damageReceiver,
                                                     Engine::Transform* killer, GameEntity* entity)
    : entity_(entity), receiver_(damageReceiver), killer_(killer) {}

Game::CombatSystem::DamageReceiver* BattleSystem::DamageReceiverDead::DamageReceiver() const { return receiver_.Get(); }

Architecture::EventManager::EventManager* BattleSystem::EventManager() const { return RootEventManager(); }

void BattleSystem::Push(Architecture::EventManager::IEventData& message) {
    if (auto* bus = EventManager()) {
        bus->PushEvent(message);
        return;
    }
    Engine::Debug::LogError("[BattleSystem] No event bus: the message is not delivered", this);
}

void BattleSystem::Initialize() {
    _damageComponents = std::make_unique<Patterns::ECS::ComponentCollection<DamageComponent>>();
}

void BattleSystem::OnEntityCreate(GameEntity* entity) {
    auto* handler = entity->Get<BalanceHandlerComponent>();
    if (!handler) return;
    const auto& balance = handler->SourceBalance();
    // A missing balance is only logged here; the entity then goes on to the last line, where it
    // loses a receiver it may already carry.
    if (!balance)
        Engine::Debug::LogWarning("[BattleSystem] " + entity->Owner()->Name() + " has no balance record", entity);
    if (balance && balance->MaxHealth() > 0) {
        auto* receiver = entity->GetOrCreate<DamageReceiver>();
        receiver->Initialize(balance, balance->SourceName());
        receiver->OnDamageSent.Add(this, &BattleSystem::ApplyDamage);
        receiver->OnDie.Add(this, &BattleSystem::ProcessDieEvent);
        return;
    }
    if (entity->HasComponent<DamageReceiver>()) entity->Destroy<DamageReceiver>();
}

// The player's hits are named by its attack controller; every other sender by its own transform.
Engine::Transform* BattleSystem::KillerTransform(GameEntity* sender) {
    if (auto* player = dynamic_cast<Game::Player::PlayerObject*>(sender)) return player->AttackTransform();
    return &sender->GetTransform();
}

void BattleSystem::ApplyDamage(GameEntity* sender, GameEntity* target, const AttackData& data) {
    // This check has to come before KillerTransform, which dereferences the sender.
    if (!sender) {
        Engine::Debug::LogError(
            "[BattleSystem] A hit without a sender is ignored: " + (target ? target->Owner()->Name() : "no target"),
            this);
        return;
    }
    DamageReceiver* receiver = target ? target->Get<DamageReceiver>() : nullptr;
    // Hits that arrive after the death stop here, so a target hit several times in one frame dies
    // once.
    if (!IsActive(target, receiver)) return;
    Engine::Transform* killer = KillerTransform(sender);
    AttackData damage = receiver->CalculateDamage(data, killer);
    // An object that holds something (a chest with items, a bench with a craft, a growing plot) takes no
    // damage: its death would strand what it holds. The build mode refuses to destroy it for the same reason.
    if (!Game::Modules::Pickupable::ReplaceModule::AllEmpty(target->Owner())) damage.DamageScores = 0.0f;
    receiver->SetAppliedDamage(damage);

    auto* health = target->GetOrCreate<HealthComponent>();
    // Health 30 and damage 12 store 18. With health 10 and damage 12 the sum is -2, and the value
    // is read back afterwards because the stored health may have been clamped.
    health->SetHealth(health->Health() - damage.DamageScores);
    // The verdict is fixed before any handler runs, so a handler that changes the health cannot
    // alter it for this hit. The health pointer must not be used after InvokeDeath, since
    // ProcessDieEvent destroys that component.
    const bool dead = health->Health() <= 0.0f;
    if (damage.DamageScores != 0.0f) receiver->InvokeDamageReceived(data, killer);
    if (dead) receiver->InvokeDeath(killer);
    DamageReceived message(sender, target, damage);
    Push(message);
}

void BattleSystem::ProcessDieEvent(DamageReceiver* receiver, Engine::Transform* killer) {
    GameEntity* entity = receiver->Entity();
    if (!entity) return;
    // The mark goes on while the HealthComponent still exists, because DestroySystem reads the
    // health when the mark is announced. The order also keeps IsActive false throughout: first the
    // health of 0 answers, then the mark. Were the health removed first, the balance alone would
    // make the entity look alive in between.
    entity->CreateAndAdd<DeadComponent>();
    entity->Destroy<HealthComponent>();
    PushDeathEvent(receiver, killer);
}

bool BattleSystem::IsActive(GameEntity* entity, DamageReceiver* receiver) {
    if (!receiver || !entity) return false;
    if (auto* health = entity->Get<HealthComponent>()) return health->Health() > 0.0f;
    // No HealthComponent usually means never hit, as ApplyDamage creates it with the first hit;
    // the balance then decides, unless the death mark shows that the health was removed by dying.
    const auto& balance = receiver->GetBalance();
    return !entity->Get<DeadComponent>() && balance && balance->MaxHealth() > 0;
}

void BattleSystem::ProcessDamageComponent(DamageReceiver* receiver, DamageComponent* damageComponent) {
    receiver->SendDamage(damageComponent->sender.Get(), damageComponent->data, damageComponent->hitCollider.Get());
}

void BattleSystem::PushDeathEvent(DamageReceiver* receiver, Engine::Transform* killer) {
    DamageReceiverDead message(receiver, killer, receiver->Entity());
    Push(message);
}

void BattleSystem::Run() {
    if (!_damageComponents) return;
    runList_.clear();
    // The pass walks a copy of references, because delivering a hit changes the collection and its
    // handlers may destroy other queued hits, which then read as null below. Hits queued during
    // the pass wait for the next one.
    for (DamageComponent* component : *_damageComponents) runList_.emplace_back(component);
    for (const auto& ref : runList_) {
        DamageComponent* component = ref.Get();
        GameEntity* entity = component ? component->Entity() : nullptr;
        if (!entity) continue;
        auto* receiver = entity->Get<DamageReceiver>();
        if (!receiver) continue;  // tried again next frame
        // The component is used up even if ApplyDamage ignores the hit, for example on a dead
        // target; only a missing receiver keeps it queued.
        ProcessDamageComponent(receiver, component);
        // The delivered one itself leaves (a later one of the entity may be listed too).
        entity->RemoveModule(component);
        Engine::Runtime::Current().Destroy(component);
    }
    runList_.clear();
}

}  // namespace Game::Core::Development::Systems
