#pragma once
// Backs off a target that stands too close: runs to the point 1.1 x MinimalDistance from the target
// on the far side of the creature, with automatic rotation off.
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"

namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat {

class MinimalDistanceBehaviourState : public Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(MinimalDistanceBehaviourState)
    using SmartAIBehaviourModule::SmartAIBehaviourModule;

    bool IsActive() override;
    bool IsEnded() override;
    void Enter() override;
    void Invoke() override;
    void Exit() override;

    // Closer to the target than MinimalDistance - the agent's stopping distance.
    bool TooClose();
};

ENGINE_TYPE(MinimalDistanceBehaviourState,
            "Game.Environment.SmartAI.Behaviour.ScriptableStates.Combat.MinimalDistanceBehaviourState")
    .Base<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule>();

}  // namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat
