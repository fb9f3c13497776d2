#pragma once
// Holds the guard: the block module on, "IsBlock" set, walking. Active on the block condition while
// the creature has a stamina module; ended once the stun of the last blocked hit (now + its
// AttackLock) has passed and the timer condition is up; interruptible only in an update that sees
// "OnDamageBlock" or "OnDamageReceived".
#include <limits>
#include <memory>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/SerializableCondition.h"
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"
#include "engine/events/Event.h"

namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat {

class BlockBehaviour : public Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(BlockBehaviour)
    using SmartAIBehaviourModule::SmartAIBehaviourModule;

    static constexpr const char* AnimatorIsBlockProperty = "IsBlock";

    bool IsInteruptable() override { return OnDamageBlock() || OnDamageReceived(); }
    bool IsActive() override;
    bool IsEnded() override;
    void Enter() override;
    void Exit() override;
    using SmartAIBehaviourModule::Initialize;
    void Initialize(GameEntity* entity) override;

    float StunTimer() const { return _stunTimer; }

    std::shared_ptr<Patterns::Modularity::ScriptableModularSystem::SerializableCondition> TimerCondition;  // template

private:
    void Unsubscribe();

    float _stunTimer = std::numeric_limits<float>::lowest();
    Engine::EventToken stunToken_;
    Engine::Ref<Game::CombatSystem::DamageReceiver> stunSource_;
};

ENGINE_TYPE(BlockBehaviour, "Game.Environment.SmartAI.Behaviour.ScriptableStates.Combat.BlockBehaviour")
    .Base<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule>();

}  // namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat
