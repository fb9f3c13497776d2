#include "Game/Creatures/SmartAI/SmartAI.h"

#include "Game/UI/TargetInfoUIController.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Environment::SmartAI {

namespace {

// The cached module while it lives, else the entity's current one (cached again).
template <class M>
M* Cached(Engine::Ref<M>& cache, Patterns::ECS::GameEntity& entity) {
    if (!cache) cache = entity.Get<M>();
    return cache.Get();
}

}  // namespace

Modules::AIGroupMember* SmartAI::GroupPart() { return Cached(_groupPart, *this); }
Modules::SmartAITarget* SmartAI::Target() { return Cached(_target, *this); }
Modules::SmartAIMove* SmartAI::Move() { return Cached(_move, *this); }

void SmartAI::SetActive(bool state) {
    Initialize();
    Owner()->SetActive(state);
    GetOrCreate<Modules::SmartAITarget>()->SetActive(state);
    if (auto* move = Move()) move->SetActive(state);
    SetEnabled(state);
}

void SmartAI::OnCreate() {
    EnvironmentObject::OnCreate();
    SetActive(true);
}

void SmartAI::Reset() {
    _groupPart = nullptr;
    _target = nullptr;
    _move = nullptr;
    EnvironmentObject::Reset();
}

void SmartAI::ListenDamageReceived(const AttackData& /*attackData*/, Engine::Transform* damager) {
    if (IsPlayerAttack(damager) && SourceBalance())
        if (auto* panel = Game::UI::TargetInfoUIController::Instance()) panel->SetName(SourceBalance()->DisplayName());
    if (!damager) return;
    if (auto* target = Target())
        target->AddEnemyByDamage(damager->Owner()->GetComponent<Game::CombatSystem::DamageReceiver>());
}

void SmartAI::ListenDie(Game::CombatSystem::DamageReceiver* /*receiver*/, Engine::Transform* killer) {
    if (killer) {
        OnKilledInvoke(killer);
        Engine::Debug::Log("SmartAI : " + Owner()->Name() + " Killed by : " + killer->Owner()->Name(), this);
    }
    OnDieHandler.Raise(this);
}

void SmartAI::ListenDropProcessed() { EnvironmentDestroy(); }

}  // namespace Game::Environment::SmartAI
