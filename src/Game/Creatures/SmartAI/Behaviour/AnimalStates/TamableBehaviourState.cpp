/*
 * Decides when the tamable phase holds, from the current health and the tame module, with nothing
 * remembered between calls.
 */
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/TamableBehaviourState.h"

#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Creatures/SmartAI/ITameBalance.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"

namespace Game::Environment::SmartAI::Behaviour::AnimalStates {

bool TamableBehaviourState::IsActive() {
    Game::CombatSystem::DamageReceiver* receiver = DamageReceiver();
    Modules::SmartAITame* tame = Tame();
    if (!receiver || !tame || !tame->Balance() || tame->IsTamed()) return false;
    const float health = receiver->MetricHealth();
    // Both bounds are strict: with a TameHealth of 30, health 29 passes while 30 and 0 do not.
    return health > 0.0f && health < tame->Balance()->TameHealth();
}

}  // namespace Game::Environment::SmartAI::Behaviour::AnimalStates
