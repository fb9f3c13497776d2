#pragma once
// The parent of the combat states: active while the creature has a target (and a sub-state allows),
// ended once the target changed from the one it entered with. Entry sets the animator's "MoveRandom"
// to 1, exit to 0.
// IsPowerGreater: the creature is stronger than the target, has an attack module, and the target has
// a damage receiver whose armour the creature's attacks can damage. False without a target.
// AttackDistanceBonus: the agent's stopping distance + its radius + the target's agent radius.
#include <vector>

#include "Game/Core/DataBase/Classes/AttackData.h"
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"

namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat {

class TargetFoundBehaviourParent : public Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(TargetFoundBehaviourParent)
    using SmartAIBehaviourModule::SmartAIBehaviourModule;

    bool IsActive() override;
    bool IsEnded() override;
    void Enter() override;
    void Exit() override;

    bool IsPowerGreater();
    float AttackDistanceBonus();

    Engine::Ref<GameEntity> CurrentTarget;

private:
    void SetMoveRandom(float value);
    std::vector<Game::DataBase::Classes::AttackData> attacks_;  // the attack module's rows, as data
};

ENGINE_TYPE(TargetFoundBehaviourParent,
            "Game.Environment.SmartAI.Behaviour.ScriptableStates.Combat.TargetFoundBehaviourParent")
    .Base<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule>();

}  // namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat
