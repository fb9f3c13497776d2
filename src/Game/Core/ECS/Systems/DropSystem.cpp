/*
 * Gives entities their drop modules by their balance record and turns damage into drops. A module
 * is set up at creation or, for a carcass, when the DeadComponent is announced; both ways go
 * through AddDropComponent, which ties the module's drop event to TranslateDrop and so to the bus.
 * Hits arrive as DamageReceived messages, add up in the target's DropPeriodComponent and make the
 * module drop once a full period is reached. Without an event bus, hits are not heard and drops
 * are not announced.
 */
#include "Game/Core/ECS/Systems/DropSystem.h"

#include "Architecture/EventManager/EventManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/DropPeriodComponent.h"
#include "Game/Drop/DropInteraction.h"
#include "Game/Drop/DropModule.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Core::Development::Systems {

using Components::BalanceHandlerComponent;
using Components::DropPeriodComponent;
using Game::Drop::DropModule;

void DropSystem::Initialize() { instance_ = this; }

void DropSystem::Subscribe() {
    componentEvents_.Subscribe(this, &DropSystem::ProcessComponentAdd, &DropSystem::ProcessComponentRemove);
    if (auto* bus = EventManager()) bus->SubscribeTo(this, &DropSystem::DamageReceived);
}

void DropSystem::Unsubscribe() {
    componentEvents_.Unsubscribe();
    if (auto* bus = EventManager()) bus->UnSubscribeTo(this, &DropSystem::DamageReceived);
}

void DropSystem::OnEntityCreate(GameEntity* entity) { InitializeComponent(entity); }

DropSystem::Balance DropSystem::GetBalance(GameEntity* entity) {
    auto* handler = entity ? entity->Get<BalanceHandlerComponent>() : nullptr;
    return handler ? handler->SourceBalance() : nullptr;
}

void DropSystem::InitializeComponent(GameEntity* entity) {
    if (const Balance balance = GetBalance(entity)) {
        // A periodic drop that is not regular gets no module here unless MaxHealth is -1: it is
        // due at death, in ProcessComponentAdd. An entity with a balance keeps a module it already
        // has, since the removal below is reached only without one.
        if ((balance->HasPeriodicDrop() && balance->IsRegularDrop()) || balance->MaxHealth() == -1)
            AddDropComponent(entity, balance);
        return;
    }
    // A module with a gather option on its object (a spill sack, a gatherable source bound by its
    // scene) holds what the player is to gather: removing it would lose those items.
    if (entity->Owner()->GetComponent<Game::Drop::DropInteraction>()) return;
    if (entity->HasComponent<DropModule>()) entity->Destroy<DropModule>();
}

DropModule* DropSystem::AddDropComponent(GameEntity* entity, const Balance& balance) {
    auto* module = entity->GetOrCreate<DropModule>();
    module->Initialize(balance);
    // The handler sits in the module's own event, so it holds the module as a Ref and tests it
    // before use.
    module->OnDropProcessed.Add(this, [this, ref = Engine::Ref<DropModule>(module)] {
        if (ref) TranslateDrop(ref.Get());
    });
    _dropModules.emplace_back(module);
    return module;
}

void DropSystem::ProcessComponentAdd(Patterns::ECS::AbstractComponent* component) {
    if (!dynamic_cast<BattleSystem::DeadComponent*>(component)) return;
    GameEntity* entity = component->Entity();
    const Balance balance = GetBalance(entity);
    if (!balance || !balance->HasPeriodicDrop() || balance->IsRegularDrop()) return;
    DropModule* module = AddDropComponent(entity, balance);
    // Switched on last, when the module already has its balance to gather from.
    module->FirstOrCreate<Game::Drop::DropInteraction>()->SetIsActive(true);
}

void DropSystem::DamageReceived(BattleSystem::DamageReceived& e) {
    CheckPeriodicDrop(e.Target(), e.Sender(), e.AttackData().DamageScores);
}

void DropSystem::CheckPeriodicDrop(GameEntity* entity, GameEntity* sender, float damage) {
    auto* module = entity ? entity->Get<DropModule>() : nullptr;
    if (!module) return;
    const auto& balance = module->Balance;
    // A carcass drop (period = full health) is given only by its body's gather option: the killing
    // hit's event may arrive after the death added that option.
    if (!balance || !balance->HasPeriodicDrop()) return;
    if (const Balance source = GetBalance(entity); source && !source->IsRegularDrop()) return;
    auto* counter = entity->GetOrCreate<DropPeriodComponent>();
    // With a period of 20, a hit of 50 takes the progress from 0 to 2.5: one drop is made and 1.5
    // stays, so the next hit yields another even if it adds nothing.
    counter->DropProgress += damage / balance->DropPeriod();
    if (counter->DropProgress < 1.0f) return;
    // The period is taken off below for other senders too, so one that they complete yields no
    // drop.
    if (dynamic_cast<Game::Player::PlayerObject*>(sender)) module->AddOrDrop();
    counter->DropProgress -= 1.0f;
}

void DropSystem::TranslateDrop(DropModule* module) {
    auto* bus = EventManager();
    if (!bus) {
        Engine::Debug::LogError("[DropSystem] No event bus: the drop of " + module->Owner()->Name() + " is unannounced",
                                this);
        return;
    }
    DropProcessedEvent message(module->Entity());
    bus->PushEvent(message);
}

}  // namespace Game::Core::Development::Systems
