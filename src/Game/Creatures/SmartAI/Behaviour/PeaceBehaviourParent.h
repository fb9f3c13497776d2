#pragma once
// The parent of the peaceful states: ends as soon as the creature has a target (or no sub-state is
// current), so a target-found parent placed after it takes over.
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"

namespace Game::Environment::SmartAI::Behaviour {

class PeaceBehaviourParent : public Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(PeaceBehaviourParent)
    using SmartAIBehaviourModule::SmartAIBehaviourModule;

    bool IsEnded() override { return Target() || !CurrentState(); }
};

ENGINE_TYPE(PeaceBehaviourParent, "Game.Environment.SmartAI.Behaviour.PeaceBehaviourParent")
    .Base<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule>();

}  // namespace Game::Environment::SmartAI::Behaviour
