/*
 * Chooses an attack, walks to striking distance, triggers the animation and turns the hit windows
 * it reports into damage. IsActive draws a row into _lastRandomAttack and Enter copies it to
 * ActiveAttack, so IsActive has to run before Enter. Invoke approaches and calls Strike, which
 * starts the cooldown; from there the animator listener drives OnAttackChangeActive, which binds
 * OnHit to one collider at a time. Exit undoes the subscriptions, the agent's stop and the
 * rotation lock.
 */
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/AttackBehaviourState.h"

#include <algorithm>
#include <string>

#include "CommonCode/Portable/GameConditions/TriggerEnterCondition.h"
#include "Game/Character/Humanoid/StaminaModule.h"
#include "Game/Character/Player/Attack/AttackAnimatorListener.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Creatures/SmartAI/AIBehaviourBalance.h"
#include "Game/Creatures/SmartAI/Group/AIGroup.h"
#include "Game/Creatures/SmartAI/Modules/AIGroupMember.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIAttack.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"
#include "engine/animation/Animator.h"
#include "engine/log/Debug.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat {

using Game::Character::Humanoid::StaminaModule;

void AttackBehaviourState::Initialize(GameEntity* entity) {
    SmartAIBehaviourModule::Initialize(entity);
    auto row = behaviourBalance();
    _attackData = row ? Modules::SmartAIAttack::SourceAttacks(row->Name) : std::vector<AttackRow>{};
}

const std::vector<AttackBehaviourState::AttackRow>& AttackBehaviourState::AttackSet() {
    // Asked again while the set is empty, so module rows that appear after initialization are
    // still found. The rows are copied, so later changes to the module's list are not seen here.
    if (_attackData.empty())
        if (Modules::SmartAIAttack* attack = Attack()) _attackData = attack->AttackBalances;
    return _attackData;
}

AttackBehaviourState::AttackRow AttackBehaviourState::Draw() {
    const auto& rows = AttackSet();
    if (rows.empty()) return nullptr;
    // One roll serves all rows, so the chances work as rising thresholds: with 0.3 then 1.0, a
    // roll of 0.2 takes the first row and 0.7 the second. If stamina rules out the first, the
    // second takes its share too.
    const float r = Engine::Random::Value();
    GameEntity* entity = Entity();
    StaminaModule* stamina = entity ? entity->Get<StaminaModule>() : nullptr;
    for (const auto& row : rows) {
        if (!row) continue;
        if (stamina && stamina->Stamina().Value() < row->StaminaValue) continue;
        if (r < row->Chance) return row;
    }
    return nullptr;
}

bool AttackBehaviourState::OffCooldown(const AttackRow& attack) const {
    if (!attack) return false;
    auto it = _cooldownTimer.find(attack->AttackId);
    // An id with no entry has not been struck with yet. Rows with the same AttackId share one
    // cooldown.
    return it == _cooldownTimer.end() || Engine::Time::GameTime() > it->second;
}

bool AttackBehaviourState::IsActive() {
    // The draw is replaced on every call, even while an attack runs; ActiveAttack is kept apart so
    // the running one does not change.
    _lastRandomAttack = Draw();
    return Target() && _lastRandomAttack && OffCooldown(_lastRandomAttack);
}

bool AttackBehaviourState::InProgress() {
    Engine::Animator* animator = AnimatorOf();
    if (!animator) return false;
    // A trigger the animator has not consumed yet counts as in progress; otherwise the state could
    // end between Strike and the first animation frame.
    if (animator->IsTriggerPending(AnimatorAttackTrigger)) return true;
    if (animator->LayerCount() <= AnimatorAttackLayer) return false;
    return animator->CurrentStateName(AnimatorAttackLayer) != "Default" ||
           animator->IsInTransition(AnimatorAttackLayer);
}

// A running cooldown stands for "has struck": during the approach the attack is off cooldown, so
// the state goes on.
bool AttackBehaviourState::IsEnded() { return !ActiveAttack || (!OffCooldown(ActiveAttack) && !InProgress()); }

void AttackBehaviourState::Enter() {
    ActiveAttack = _lastRandomAttack;
    ReleaseListener();
    if (Modules::SmartAIAttack* attack = Attack())
        if (Game::Attack::AttackAnimatorListener* listener = attack->AnimatorListener()) {
            listener_ = listener;
            listenerToken_ = listener->OnAttackChangeActive.Add(
                life_.token, [this](bool active, int index) { OnAttackChangeActive(active, index); });
        }
    // Clearing the old path makes Invoke request its own approach instead of following the
    // previous state's.
    if (Engine::NavMeshAgent* agent = Agent()) agent->ResetPath();
    SetRotation(false);
}

bool AttackBehaviourState::Facing(const Engine::Vector3& target) {
    GameEntity* entity = Entity();
    if (!entity) return true;
    Engine::Vector3 forward = entity->GetTransform().Forward();
    Engine::Vector3 to = target - entity->GetTransform().Position();
    // Height is dropped from both directions, so a target uphill or downhill is judged by heading
    // alone.
    forward.y = 0.0f;
    to.y = 0.0f;
    if (forward.SqrMagnitude() < 1e-10f || to.SqrMagnitude() < 1e-10f) return true;
    return Engine::Vector3::Angle(forward, to) < FacingDegrees;
}

void AttackBehaviourState::Invoke() {
    Engine::Vector3 target;
    if (!ActiveAttack || !TargetPosition(target)) return;
    auto row = behaviourBalance();
    Engine::NavMeshAgent* agent = Agent();
    // With the creature at x = 0, the target at x = 10 and an AttackDistance of 2, the point is x
    // = 8. From x = 9 it is still 8, so a creature that is too near backs up.
    const Engine::Vector3 point = target - Unit(target - Position()) * ActiveAttack->AttackDistance;
    // A new path only for a point that moved: each request leaves the path pending for a frame, so
    // asking every frame would never let the approach count as reached. A humanoid walks by the
    // request's input and is asked every frame.
    Modules::SmartAIMove* move = Move();
    const bool routed = agent && (agent->HasPath() || agent->PathPending());
    if ((move && move->HumanoidController) || !routed ||
        Engine::Vector3::Distance(agent->Destination(), point) > SameDestination)
        MoveTo(point);
    // While a path is pending the remaining distance does not yet describe the new point, so it
    // cannot count as arrival.
    const bool reached = agent && !agent->PathPending() && agent->RemainingDistance() < agent->StoppingDistance();
    if (reached) {
        agent->SetVelocity({});
        if (move) move->LookAt(target);
        if (row) SpeedLerp(row->WalkSpeed() * 0.5f);
    } else {
        // Lifts the stop set by Strike, so the creature can follow a target that has moved away.
        if (agent) agent->SetIsStopped(false);
        if (row) SpeedLerp(row->RunSpeed());
    }
    // The cooldown test keeps the updates after a strike from striking again while the creature
    // stands in place.
    if (reached && Facing(target) && OffCooldown(ActiveAttack)) Strike();
}

void AttackBehaviourState::Strike() {
    GameEntity* entity = Entity();
    if (auto* stamina = entity ? entity->Get<StaminaModule>() : nullptr)
        stamina->DrowStamina(ActiveAttack->StaminaValue);
    // This entry also lets IsEnded see that the blow was made. At time 12 with a cooldown of 1.5
    // it holds through 13.5.
    _cooldownTimer[ActiveAttack->AttackId] = Engine::Time::GameTime() + ActiveAttack->AttackCooldown;
    if (Engine::NavMeshAgent* agent = Agent()) agent->SetIsStopped(true);
    if (Engine::Animator* animator = AnimatorOf()) {
        animator->SetTrigger(AnimatorAttackTrigger);
        // For a larger id the trigger still fires, but "AttackType" keeps its earlier value.
        if (ActiveAttack->AttackId <= 999999) animator->SetInteger(AnimatorAttackId, ActiveAttack->AttackId);
    }
    Modules::SmartAIAttack* attack = Attack();
    if (attack && attack->AttackSounds)
        if (Game::CombatSystem::DamageReceiver* receiver = DamageReceiver())
            attack->AttackSounds->Play(receiver->AudioSource());
}

void AttackBehaviourState::OnAttackChangeActive(bool active, int index) {
    Modules::SmartAIAttack* attack = Attack();
    if (!attack || attack->AttackColliders.empty()) {
        GameEntity* entity = Entity();
        Engine::Debug::LogError("[AttackBehaviourState] Null Conditions " +
                                    (entity ? entity->Owner()->Name() : std::string()) + " " +
                                    (active ? "True" : "False"),
                                entity);
        return;
    }
    const int last = static_cast<int>(attack->AttackColliders.size()) - 1;
    // With two colliders, index 5 picks collider 1 and index -1 picks collider 0.
    auto* collider = attack->AttackColliders[static_cast<std::size_t>(std::clamp(index, 0, last))].Get();
    // Released before either branch, so at most one collider feeds OnHit.
    ReleaseWindow();
    if (!collider) return;
    if (active) {
        window_ = collider;
        windowToken_ = collider->OnHitTransform().Add(life_.token, [this](Engine::Transform* other) { OnHit(other); });
    } else {
        // Forgetting the receivers when a window closes lets the next window hit them again.
        _damageTargets.clear();
    }
    // Switched after the subscription, so contacts raised by the activation itself can reach
    // OnHit.
    collider->SetActive(active);
}

void AttackBehaviourState::OnHit(Engine::Transform* other) {
    GameEntity* entity = Entity();
    if (!entity) {
        Engine::Debug::LogError("Entity lost");
        return;
    }
    if (!other || !ActiveAttack) return;
    auto* receiver = other->GetComponent<Game::CombatSystem::DamageReceiver>();
    // The touched transform may be a limb, with the receiver further up the hierarchy.
    if (!receiver) receiver = other->GetComponentInParent<Game::CombatSystem::DamageReceiver>();
    // The entity is compared as well as the receiver, which covers a creature that carries more
    // than one receiver.
    if (!receiver || receiver == DamageReceiver() || receiver->Entity() == entity) return;
    if (Modules::AIGroupMember* member = GroupPart())
        if (auto* group = member->Group(); group && group->HasMember(receiver->Entity())) return;
    for (const auto& hit : _damageTargets)
        if (hit.Get() == receiver) return;
    // Recorded before the damage is sent, so a contact raised during its handling is not counted
    // twice.
    _damageTargets.emplace_back(receiver);
    receiver->SendDamage(entity, *ActiveAttack, nullptr);
}

void AttackBehaviourState::ReleaseWindow() {
    if (auto* window = window_.Get()) window->OnHitTransform().Remove(windowToken_);
    window_ = nullptr;
    windowToken_ = {};
}

void AttackBehaviourState::ReleaseListener() {
    if (auto* listener = listener_.Get()) listener->OnAttackChangeActive.Remove(listenerToken_);
    listener_ = nullptr;
    listenerToken_ = {};
}

void AttackBehaviourState::Exit() {
    SmartAIBehaviourModule::Exit();
    if (Engine::NavMeshAgent* agent = Agent()) agent->SetIsStopped(false);
    ReleaseListener();
    ReleaseWindow();
    // A trigger still pending would otherwise start the attack animation after the state has been
    // left.
    if (Engine::Animator* animator = AnimatorOf()) animator->ResetTrigger(AnimatorAttackTrigger);
    SetRotation(true);
    SpeedLerp(0.0f);
    // Exit can come while a window is open, so the list is cleared here too.
    _damageTargets.clear();
}

}  // namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat
