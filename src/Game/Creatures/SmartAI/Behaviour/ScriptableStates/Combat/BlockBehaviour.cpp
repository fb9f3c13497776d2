/*
 * Raises the guard on entry and lowers it on exit. Enter starts the timer, subscribes to the
 * blocked-hit event and turns the block module on; each blocked hit then rewrites _stunTimer,
 * which IsEnded checks ahead of the timer condition.
 */
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/BlockBehaviour.h"

#include "Game/Character/Humanoid/StaminaModule.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/CombatSystem/IBlockModule.h"
#include "Game/Creatures/SmartAI/AIBehaviourBalance.h"
#include "engine/animation/Animator.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat {

void BlockBehaviour::Initialize(GameEntity* entity) {
    SmartAIBehaviourModule::Initialize(entity);
    // The template's timer is shared by every copy: each creature runs its own.
    if (TimerCondition) TimerCondition = Engine::SettingsAsset::Clone(TimerCondition);
}

bool BlockBehaviour::IsActive() {
    GameEntity* entity = Entity();
    if (!entity || !entity->Get<Game::Character::Humanoid::StaminaModule>()) return false;
    return BlockCondition() && SmartAIBehaviourModule::IsActive();
}

bool BlockBehaviour::IsEnded() {
    if (Engine::Time::GameTime() < _stunTimer) return false;
    // Without a timer condition the guard ends as soon as no stun is running.
    return !TimerCondition || TimerCondition->IsActive();
}

void BlockBehaviour::Enter() {
    if (TimerCondition) TimerCondition->Invoke();
    Engine::Debug::Log("Behaviour Block Enter");
    // Drops any earlier subscription first, so entering again does not leave two handlers bound.
    Unsubscribe();
    if (Game::CombatSystem::DamageReceiver* receiver = DamageReceiver()) {
        stunSource_ = receiver;
        stunToken_ =
            receiver->Block().OnBlock().Add(life_.token, [this](const Game::DataBase::Classes::AttackData& attack) {
                // The newest hit replaces the stun rather than adding to it: a lock of 2 at time
                // 20 holds until 22, but a hit at 20.5 with a lock of 0.3 moves that to 20.8.
                _stunTimer = Engine::Time::GameTime() + attack.AttackLock;
            });
        receiver->Block().SetIsActive(true);
    }
    SetRotation(false);
    if (Engine::Animator* animator = AnimatorOf()) animator->SetBool(AnimatorIsBlockProperty, true);
    if (auto row = behaviourBalance()) SpeedLerp(row->WalkSpeed());
}

void BlockBehaviour::Unsubscribe() {
    // Uses the receiver stored at subscription, since the token belongs to that receiver's event.
    if (auto* receiver = stunSource_.Get()) receiver->Block().OnBlock().Remove(stunToken_);
    stunSource_ = nullptr;
    stunToken_ = {};
}

void BlockBehaviour::Exit() {
    SmartAIBehaviourModule::Exit();
    Engine::Debug::Log("Behaviour Block Exit");
    SetRotation(true);
    Unsubscribe();
    if (Game::CombatSystem::DamageReceiver* receiver = DamageReceiver()) receiver->Block().SetIsActive(false);
    if (Engine::Animator* animator = AnimatorOf()) animator->SetBool(AnimatorIsBlockProperty, false);
}

}  // namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat
