#pragma once
// Death: active while the damage receiver reports inactive (dead). The dead look goes on at entry
// and off at exit, so a creature that lives again (respawn of the same object) stands as before.
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"

namespace Game::Environment::SmartAI::Behaviour::AnimalStates {

class DieBehaviourState : public Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(DieBehaviourState)
    using SmartAIBehaviourModule::SmartAIBehaviourModule;

    bool IsActive() override;
    bool IsEnded() override { return !IsActive(); }
    void Enter() override;
    void Exit() override;

    static constexpr int DeadLayer = 29;
    // The dead look on (true) or off: speed 0, the drop option offered, the body collider's object on
    // layer 29 (else 0), "IsDead".
    void DeadLook(bool state);
};

ENGINE_TYPE(DieBehaviourState, "Game.Environment.SmartAI.Behaviour.AnimalStates.DieBehaviourState")
    .Base<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule>();

}  // namespace Game::Environment::SmartAI::Behaviour::AnimalStates
