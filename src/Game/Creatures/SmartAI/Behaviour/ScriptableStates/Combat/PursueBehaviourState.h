#pragma once
// Runs after the target until within StalkingRadius + 0.1 of the pursue point; asked only while the
// agent is enabled and the target stands on the walkable navigation mesh.
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"

namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat {

class PursueBehaviourState : public Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(PursueBehaviourState)
    using SmartAIBehaviourModule::SmartAIBehaviourModule;

    bool IsActive() override;
    bool IsEnded() override;
    void Enter() override;
    void Invoke() override;

private:
    // Stop distance = StalkingRadius + 0.1; the pursue point lies half of it short of the target.
    bool Point(Engine::Vector3& point, float& stop);
    bool ShouldPursue();
};

ENGINE_TYPE(PursueBehaviourState, "Game.Environment.SmartAI.Behaviour.ScriptableStates.Combat.PursueBehaviourState")
    .Base<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule>();

}  // namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat
