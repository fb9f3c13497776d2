#pragma once
// Flight from a stronger target: runs to a point ReactionRadius away from it (a group part: around its
// leader). Ends on a new target or once the point is reached; a lost target alone does not end it.
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"
#include <limits>

namespace Game::Environment::SmartAI::Behaviour::AnimalStates {

class EscapeBehaviourState : public Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(EscapeBehaviourState)
    using SmartAIBehaviourModule::SmartAIBehaviourModule;

    bool IsActive() override { return !IsPowerGreater(); }
    bool IsEnded() override;
    void Enter() override;
    void Exit() override;

    bool Reached();

    Engine::Vector3 EscapeDestination{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                                      std::numeric_limits<float>::infinity()};
    Engine::Ref<GameEntity> CurrentTarget;
};

ENGINE_TYPE(EscapeBehaviourState, "Game.Environment.SmartAI.Behaviour.AnimalStates.EscapeBehaviourState")
    .Base<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule>();

}  // namespace Game::Environment::SmartAI::Behaviour::AnimalStates
