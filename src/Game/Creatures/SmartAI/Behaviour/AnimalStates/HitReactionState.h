#pragma once
// The flinch after a hit: lasts until HitReactionTime (now + the hit's AttackLock, extended by every
// new hit). Entry switches the attack colliders off, pulses "HitReaction" (false, then true) and
// stops; exit gives back RunSpeed at once and clears "HitReaction".
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"
#include <limits>

namespace Game::Environment::SmartAI::Behaviour::AnimalStates {

class HitReactionState : public Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(HitReactionState)
    using SmartAIBehaviourModule::SmartAIBehaviourModule;

    bool IsActive() override;
    bool IsEnded() override { return !IsActive(); }
    void Enter() override;
    void Invoke() override {}
    void Exit() override;

    static constexpr const char* AnimatorHitReaction = "HitReaction";
    float HitReactionTime = std::numeric_limits<float>::lowest();  // written by the root's hit listener
};

ENGINE_TYPE(HitReactionState, "Game.Environment.SmartAI.Behaviour.AnimalStates.HitReactionState")
    .Base<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule>();

}  // namespace Game::Environment::SmartAI::Behaviour::AnimalStates
