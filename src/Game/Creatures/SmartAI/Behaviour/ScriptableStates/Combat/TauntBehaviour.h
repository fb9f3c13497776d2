#pragma once
// The taunt, at most once in the life of the creature's tree: on the taunt condition, the creature
// stops where it stands and plays "Taunt" on layer 0 (trigger "IsTaunt"); ended once that animation
// is over. Interruptible in an update that sees "OnDamageBlock" or "OnDamageReceived".
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"

namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat {

class TauntBehaviour : public Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(TauntBehaviour)
    using SmartAIBehaviourModule::SmartAIBehaviourModule;

    static constexpr const char* AnimatorIsTauntTrigger = "IsTaunt";
    static constexpr int AnimatorAttackLayer = 0;

    bool IsInteruptable() override { return OnDamageBlock() || OnDamageReceived(); }
    bool IsActive() override { return TauntCondition() && !IsExecuted && SmartAIBehaviourModule::IsActive(); }
    bool IsEnded() override { return !InProgress(); }
    void Enter() override;
    void Exit() override;

    bool InProgress();

    bool IsExecuted = false;
};

ENGINE_TYPE(TauntBehaviour, "Game.Environment.SmartAI.Behaviour.ScriptableStates.Combat.TauntBehaviour")
    .Base<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule>();

}  // namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat
