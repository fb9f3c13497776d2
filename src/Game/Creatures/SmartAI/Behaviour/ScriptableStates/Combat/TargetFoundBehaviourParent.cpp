/*
 * Holds the combat branch together for as long as the creature keeps the target it entered with.
 * Enter records that target and IsEnded compares it with the current one, so a switch of target
 * leaves the branch before it can be entered again. The strength and reach calculations here also
 * serve the other states, which get to them through the root's Parent lookup.
 */
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/TargetFoundBehaviourParent.h"

#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/CombatSystem/IArmourModule.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIAttack.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITarget.h"
#include "engine/animation/Animator.h"
#include "engine/nav/NavMeshAgent.h"

namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat {

bool TargetFoundBehaviourParent::IsActive() { return Target() && SmartAIBehaviourModule::IsActive(); }

bool TargetFoundBehaviourParent::IsEnded() { return Target() != CurrentTarget.Get() || !CurrentState(); }

void TargetFoundBehaviourParent::Enter() {
    CurrentTarget = Target();
    SetMoveRandom(1.0f);
}

void TargetFoundBehaviourParent::Exit() {
    // The current sub-state is left first, while CurrentTarget is still set.
    SmartAIBehaviourModule::Exit();
    CurrentTarget = nullptr;
    SetMoveRandom(0.0f);
}

void TargetFoundBehaviourParent::SetMoveRandom(float value) {
    if (Engine::Animator* animator = AnimatorOf()) animator->SetFloat("MoveRandom", value);
}

// Hides the base method of the same name, which finds this parent and calls this version. Being
// stronger is not enough: a target whose armour the attacks cannot damage gives false.
bool TargetFoundBehaviourParent::IsPowerGreater() {
    GameEntity* target = Target();
    Modules::SmartAITarget* module = TargetModule();
    Modules::SmartAIAttack* attack = Attack();
    if (!target || !module || !attack || !module->IsStronger(target)) return false;
    auto* receiver = target->Get<Game::CombatSystem::DamageReceiver>();
    if (!receiver) return false;
    // CanBeDamaged takes the attacks as values, so the rows are copied into a kept list instead of
    // being gathered at each call. Null rows are left out.
    if (attacks_.size() != attack->AttackBalances.size()) {
        attacks_.clear();
        for (const auto& row : attack->AttackBalances)
            if (row) attacks_.push_back(*row);
    }
    const auto& armour = receiver->Armour();
    // A target without armour counts as open to damage.
    return !armour || armour->CanBeDamaged(attacks_);
}

// Stopping distance 1.5, own radius 0.5 and target radius 0.4 give 2.4. A target without a
// SmartAIMove module or agent adds nothing, and without an own agent just the target's radius
// remains.
float TargetFoundBehaviourParent::AttackDistanceBonus() {
    float bonus = 0.0f;
    if (Engine::NavMeshAgent* agent = Agent()) bonus += agent->StoppingDistance() + agent->Radius();
    if (GameEntity* target = Target())
        if (auto* move = target->Get<Modules::SmartAIMove>())
            if (Engine::NavMeshAgent* other = move->NavAgent()) bonus += other->Radius();
    return bonus;
}

}  // namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat
