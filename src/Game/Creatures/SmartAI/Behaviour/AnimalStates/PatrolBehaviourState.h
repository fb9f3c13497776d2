#pragma once
// Wandering: a random navigation-mesh point around the creature (single), its leader (group part) or
// its group (leader), walked to at a speed blended from walk to run over WalkRunDistance of distance
// (half of it below the tame health). A tamed creature finishes a patrol it was in but starts none.
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"
#include "CommonCode/Patterns/RangedFloat/RangedFloat.h"

namespace Game::Environment::SmartAI::Behaviour::AnimalStates {

class PatrolBehaviourState : public Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(PatrolBehaviourState)
    using SmartAIBehaviourModule::SmartAIBehaviourModule;

    bool IsActive() override;
    bool IsEnded() override { return Reached(); }
    void Enter() override;
    void Invoke() override;
    void Exit() override;

    // The agent's remaining distance within its stopping distance ("isOnNavMesh" logged off the mesh).
    bool Reached();
    Engine::Vector3 PatrolPoint();

    Patterns::RangedFloat::RangedFloat WalkRunDistance{10.0f, 20.0f};  // template data
    bool IsEntered = false;
    Engine::Vector3 PatrolDestination;
};

ENGINE_TYPE(PatrolBehaviourState, "Game.Environment.SmartAI.Behaviour.AnimalStates.PatrolBehaviourState")
    .Base<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule>();

}  // namespace Game::Environment::SmartAI::Behaviour::AnimalStates
