#pragma once
// The pet's "Order: Stay": entered only by that order, never picked; ends once health reaches 0.
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"

namespace Game::Environment::SmartAI::Behaviour::AnimalStates {

class StayBehaviourState : public Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(StayBehaviourState)
    using SmartAIBehaviourModule::SmartAIBehaviourModule;

    bool IsActive() override { return false; }
    bool IsEnded() override;
    void Enter() override { SpeedLerp(0.0f); }
    void Invoke() override {}
};

ENGINE_TYPE(StayBehaviourState, "Game.Environment.SmartAI.Behaviour.AnimalStates.StayBehaviourState")
    .Base<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule>();

}  // namespace Game::Environment::SmartAI::Behaviour::AnimalStates
