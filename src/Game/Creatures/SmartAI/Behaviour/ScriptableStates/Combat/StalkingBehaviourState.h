#pragma once
// Circles the target: walks to a point around it at StalkingRadius (the direction from the target
// turned by a whole number of degrees drawn from -30 to 29), turning to face the target by at most
// the agent's angular speed x frame time. It may start again only StalkingDelay seconds after its
// last start, never with StalkingRadius 0; interruptible in an update that sees any of the four flags.
#include <limits>

#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"

namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat {

class StalkingBehaviourState : public Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(StalkingBehaviourState)
    using SmartAIBehaviourModule::SmartAIBehaviourModule;

    bool IsInteruptable() override { return !NoFlag(); }
    bool IsActive() override;
    bool IsEnded() override;
    void Enter() override;
    void Invoke() override;
    void Exit() override;

    bool Available();
    Engine::Vector3 StalkingPoint();
    float StalkingTimer() const { return _stalkingTimer; }
    Engine::Vector3 StalkingDestination() const { return _stalkingDestination; }

private:
    float _stalkingTimer = std::numeric_limits<float>::lowest();
    Engine::Vector3 _stalkingDestination;
};

ENGINE_TYPE(StalkingBehaviourState, "Game.Environment.SmartAI.Behaviour.ScriptableStates.Combat.StalkingBehaviourState")
    .Base<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule>();

}  // namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat
