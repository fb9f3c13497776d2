/*
 * Ties a world object to its design record: the record decides whether the object can be hit and
 * whether it disappears once its drop is processed. Initialize settles the record first, then adds
 * or removes the damage receiver to suit it. OnEnable subscribes to the receiver and drop module
 * present at that moment, and OnDisable undoes exactly those subscriptions. The listeners lead to
 * the overridable steps, and a processed pickup ends in EnvironmentDestroy.
 */
#include "Game/Environment/DestroyableObject.h"

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/Core/ECS/Systems/BalanceSystem.h"
#include "Game/Core/ECS/Components/DestroyComponent.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Environment {

using Game::CombatSystem::DamageReceiver;
using Game::DataBase::Classes::SourceBalance;

// A copy (a template's) keeps the scene record but none of the subscriptions or caches.
DestroyableObject::DestroyableObject(const DestroyableObject& other)
    : BalanceEntity(other), _sourceBalance(other._sourceBalance) {}

void DestroyableObject::InitializeBalance() {
    const std::string id = BalanceId();
    if (auto record = Game::Core::Development::Systems::BalanceSystem::FindDesignRecord(id)) {
        _sourceBalance = std::move(record);
        return;
    }
    Engine::Debug::LogWarning("[DestroyableObject] Balance Data not found: " + id, this);
    // A design row wins over the scene record, which is kept here only if it has a name. On every
    // path _sourceBalance ends up set, and Initialize relies on that when it dereferences it
    // unchecked; an override has to keep this.
    if (_sourceBalance && !_sourceBalance->SourceName().empty()) return;
    _sourceBalance = std::make_shared<Game::DataBase::Classes::SourceBalance>(id);
}

void DestroyableObject::Initialize() {
    InitializeBalance();
    GameEntity::Initialize();
    // With MaxHealth 50 the receiver is found or created; with 0 and a name it is removed; with 0
    // and no name whatever receiver the object has is left alone.
    if (_sourceBalance->MaxHealth() > 0) {
        auto* receiver = FirstOrCreate<Game::CombatSystem::DamageReceiver>();
        receiver->Initialize(_sourceBalance, _sourceBalance->SourceName());
    } else if (!_sourceBalance->SourceName().empty()) {
        Destroy<Game::CombatSystem::DamageReceiver>();
    }
}

void DestroyableObject::Clear() {
    GameEntity::Clear();
    _sourceBalance.reset();
}

Game::CombatSystem::DamageReceiver* DestroyableObject::DamageReceiver() {
    if (!_damageReceiver) _damageReceiver = Get<Game::CombatSystem::DamageReceiver>();
    return _damageReceiver.Get();
}

Engine::Vector3 DestroyableObject::LookPosition() {
    auto* receiver = DamageReceiver();
    return receiver ? receiver->GetTransform().Position() : GetTransform().Position();
}

void DestroyableObject::OnEnable() {
    GameEntity::OnEnable();
    if (auto* receiver = DamageReceiver()) {
        // The subscribed receiver is remembered apart from the lookup cache, because the tokens
        // are valid only for the events they came from.
        listenedReceiver_ = receiver;
        damageToken_ = receiver->OnDamageReceived.Add(
            this, [this](const AttackData& data, Engine::Transform* damager) { ListenDamageReceived(data, damager); });
        dieToken_ = receiver->OnDie.Add(
            this, [this](Game::CombatSystem::DamageReceiver* r, Engine::Transform* killer) { ListenDie(r, killer); });
    }
    if (auto* drop = Drop()) {
        listenedDrop_ = drop;
        dropToken_ = drop->OnDropProcessed.Add(this, [this] { ListenDropProcessed(); });
    }
}

void DestroyableObject::OnDisable() {
    if (auto* receiver = listenedReceiver_.Get()) {
        receiver->OnDamageReceived.Remove(damageToken_);
        receiver->OnDie.Remove(dieToken_);
    }
    if (auto* drop = listenedDrop_.Get()) drop->OnDropProcessed.Remove(dropToken_);
    listenedReceiver_ = nullptr;
    listenedDrop_ = nullptr;
    GameEntity::OnDisable();
}

void DestroyableObject::ListenDropProcessed() {
    if (_sourceBalance && _sourceBalance->CanPickup()) EnvironmentDestroy();
}

void DestroyableObject::EnvironmentDestroy() {
    // Raised before the check below, so listeners hear of the end even when the destroy system
    // does the removing.
    OnDestroyHandler.Raise();
    // Marked, or already being removed, by the destroy system: it is that system's to remove.
    if (Get<Game::Core::Development::Components::DestroyComponent>() || Owner()->DestroyPending()) return;
    Patterns::Pool::SmartPool::Instance()->Despawn(Owner());
}

}  // namespace Game::Environment
