#pragma once
// The branch for the weaker creature: its sub-states decide (it pairs with the escape state).
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"

namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat {

class WeakerCondition : public Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(WeakerCondition)
    using SmartAIBehaviourModule::SmartAIBehaviourModule;
};

ENGINE_TYPE(WeakerCondition, "Game.Environment.SmartAI.Behaviour.ScriptableStates.Combat.WeakerCondition")
    .Base<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule>();

}  // namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat
