/*
 * Drives a world object from its design record: Initialize() adds or removes the drop and respawn
 * modules, and the Listen methods react to damage, death and a processed drop. Damage flows from
 * ListenDamageReceived() through the receiver's preview into CheckForDrop(), which adds it up in
 * _summaryDamage and pays out by period. Death and a picked-up source both end in FadeOut(), which
 * leads to EnvironmentDestroy().
 */
#include "Game/Environment/EnvironmentObject.h"

#include "Game/Character/Player/PlayerObject.h"
#include "Game/Drop/DropInteraction.h"
#include "Game/UI/TargetInfoUIController.h"

namespace Game::Environment {

using Game::Core::Development::Components::RespawnModule;
using Game::Player::PlayerObject;

// _summaryDamage is not in the initializer list, so a copy starts its damage count at 0.
EnvironmentObject::EnvironmentObject(const EnvironmentObject& other)
    : DestroyableObject(other), _dissolver(other._dissolver) {}

Engine::Event<Patterns::ECS::GameEntity*, Engine::Transform*>& EnvironmentObject::OnDestroyedEvent() {
    static Engine::Event<Patterns::ECS::GameEntity*, Engine::Transform*> event;
    return event;
}

Engine::Event<Patterns::ECS::GameEntity*>& EnvironmentObject::OnDropProcessed() {
    static Engine::Event<Patterns::ECS::GameEntity*> event;
    return event;
}

void EnvironmentObject::Initialize() {
    DestroyableObject::Initialize();
    InitializeDrop(SourceBalance());
    InitializeRespawn(SourceBalance());
}

void EnvironmentObject::InitializeDrop(const Record& balance) {
    if (balance && (balance->HasPeriodicDrop() || balance->MaxHealth() == -1))
        FirstOrCreate<Game::Drop::DropModule>()->Initialize(balance);
    else
        Destroy<Game::Drop::DropModule>();
}

void EnvironmentObject::InitializeRespawn(const Record& balance) {
    if (balance && balance->RespawnTime() >= 0.0f) {
        auto* module = FirstOrCreate<Game::Core::Development::Components::RespawnModule>();
        module->SetRespawnTime(balance->RespawnTime());
        // A time of 0 keeps the module but turns respawning off; a negative time or no record
        // removes the module.
        module->SetRespawn(module->RespawnTime() > 0.0f);
    } else {
        Destroy<Game::Core::Development::Components::RespawnModule>();
    }
}

Effector::DissolveEffector* EnvironmentObject::Dissolver() {
    if (!_dissolver) _dissolver = Owner()->GetComponent<Effector::DissolveEffector>();
    return _dissolver.Get();
}

bool EnvironmentObject::IsPlayerAttack(Engine::Transform* transform) {
    if (!transform || !PlayerObject::HasInstance()) return false;
    return transform == PlayerObject::Instance()->AttackTransform();
}

void EnvironmentObject::FadeOut() {
    // The callback holds a Ref and not a bare this, because the object can be gone before the fade
    // ends; it then does nothing.
    if (auto* dissolver = Dissolver())
        dissolver->StartDisolve([self = Engine::Ref<EnvironmentObject>(this)] {
            if (self) self->EnvironmentDestroy();
        });
    else
        EnvironmentDestroy();
}

void EnvironmentObject::ListenDropProcessed() {
    if (SourceBalance() && SourceBalance()->CanPickup()) FadeOut();
    // Comes after FadeOut(): for a pick-up source without an effector, EnvironmentDestroy() has
    // already been called when the listeners run.
    OnDropProcessed().Raise(this);
}

void EnvironmentObject::ListenDamageReceived(const AttackData& attackData, Engine::Transform* damager) {
    if (IsPlayerAttack(damager) && SourceBalance())
        if (auto* panel = Game::UI::TargetInfoUIController::Instance()) panel->SetName(SourceBalance()->DisplayName());
    auto* receiver = DamageReceiver();
    if (!receiver) return;
    CheckForDrop(damager, receiver->PreviewDamage(attackData, damager).DamageScores);
}

void EnvironmentObject::CheckForDrop(Engine::Transform* sender, float damage) {
    const Record& balance = SourceBalance();
    if (BalanceId().empty() || !balance || !balance->HasPeriodicDrop()) return;
    _summaryDamage += damage;
    if (_summaryDamage < balance->DropPeriod()) return;
    if (IsPlayerAttack(sender))
        if (auto* drop = Drop()) drop->AddOrDrop();
    // Subtracting keeps the surplus: with a period of 50, hits of 30 and 30 give 60, one drop and
    // 10 left over. At most one period is taken per call, so a single hit of 120 leaves 70 for the
    // next call.
    _summaryDamage -= balance->DropPeriod();
}

void EnvironmentObject::ListenDie(Game::CombatSystem::DamageReceiver* /*receiver*/, Engine::Transform* /*killer*/) {
    if (auto* drop = Drop())
        if (drop->Get<Game::Drop::DropInteraction>()) drop->Destroy<Game::Drop::DropInteraction>();
    FadeOut();
}

}  // namespace Game::Environment
