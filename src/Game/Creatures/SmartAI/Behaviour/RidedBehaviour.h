#pragma once
// The ridden state: never picked by the selector and never ends by itself; riding changes the root to
// it and back. Entry resets the agent's path. Any state placed after it that becomes active replaces it.
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"

namespace Game::Environment::SmartAI::Behaviour {

class RidedBehaviour : public Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(RidedBehaviour)
    using SmartAIBehaviourModule::SmartAIBehaviourModule;

    bool IsActive() override { return false; }
    bool IsEnded() override { return false; }
    void Enter() override;
};

ENGINE_TYPE(RidedBehaviour, "Game.Environment.SmartAI.Behaviour.RidedBehaviour")
    .Base<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule>();

}  // namespace Game::Environment::SmartAI::Behaviour
