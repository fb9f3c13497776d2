#pragma once
// The return to the group: a group part farther than PatrolRadius from its leader (a leader farther than
// GroupPatrolRadius from its group) runs back until within half of it.
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"

namespace Game::Environment::SmartAI::Behaviour::AnimalStates {

class EvadeBehaviourState : public Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(EvadeBehaviourState)
    using SmartAIBehaviourModule::SmartAIBehaviourModule;

    bool IsActive() override;
    bool IsEnded() override;
    void Enter() override;
    void Invoke() override;

    Engine::Vector3 Destination() const { return _destination; }

private:
    float DistanceToLeader();
    float DistanceToGroup();
    Engine::Vector3 LeaderAhead(float distance);

    Engine::Vector3 _destination;
};

ENGINE_TYPE(EvadeBehaviourState, "Game.Environment.SmartAI.Behaviour.AnimalStates.EvadeBehaviourState")
    .Base<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule>();

}  // namespace Game::Environment::SmartAI::Behaviour::AnimalStates
