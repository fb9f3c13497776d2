/*
 * Because it never reports an end, leaving it depends on another state being chosen. Only entry is
 * overridden among the actions, so the speed request is made once and each later update is the
 * base module's.
 */
#pragma once
// Standing still: always active, never ends; entry slows to a stop.
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"

namespace Game::Environment::SmartAI::Behaviour::AnimalStates {

class IdleBehaviourState : public Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(IdleBehaviourState)
    using SmartAIBehaviourModule::SmartAIBehaviourModule;

    bool IsActive() override { return true; }
    bool IsEnded() override { return false; }
    void Enter() override { SpeedLerp(0.0f); }
};

ENGINE_TYPE(IdleBehaviourState, "Game.Environment.SmartAI.Behaviour.AnimalStates.IdleBehaviourState")
    .Base<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule>();

}  // namespace Game::Environment::SmartAI::Behaviour::AnimalStates
