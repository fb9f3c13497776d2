#pragma once
// The branch taken while the creature is the stronger (IsPowerGreater): it looks at the target's
// look point (its LookPosition, else its position) after each update of its sub-states, and clears
// the look on exit.
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"

namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat {

class StrongerCondition : public Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(StrongerCondition)
    using SmartAIBehaviourModule::SmartAIBehaviourModule;

    bool IsActive() override;
    bool IsEnded() override;
    void Invoke() override;
    void Exit() override;
};

ENGINE_TYPE(StrongerCondition, "Game.Environment.SmartAI.Behaviour.ScriptableStates.Combat.StrongerCondition")
    .Base<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule>();

}  // namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat
