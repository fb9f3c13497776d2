#pragma once
// Base of every creature behaviour state: a state that is itself a machine over its own sub-states
// (one current sub-state, picked each update by the tree's shared selector).
//
// Defaults a state gets when it does not override them:
//   IsInteruptable true; IsActive: no sub-states, or any sub-state active (own in-conditions are not
//   asked); IsEnded: no current sub-state; Enter nothing; Invoke one update of its own sub-machine;
//   Exit clears its actions and leaves its current sub-state.
//
// Modules of the creature are cached through handles: a lookup that finds nothing, or a cached module
// that was destroyed, is looked up again at the next use. `Behaviour()` is the root of this creature's
// tree (from the entity's behaviour component); every state reads the creature's properties through
// the root's list, never its own. The flags read false and the floats 0 until something writes them.
//
// `Initialize(entity)` (the base step of the machine): the entity is kept, the conditions and every
// sub-state are replaced by per-creature copies bound to the entity; an empty slot logs
// "Null Module " + the machine's name once and stays empty. It needs none of the creature's modules.
#include <memory>
#include <string>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Portable/StateMachine/IMachineState.h"
#include "CommonCode/Portable/StateMachine/PropertiesStateMachine.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"

namespace Game::CombatSystem {
class DamageReceiver;
}
namespace Game::Drop {
class DropModule;
}
namespace Game::Environment::SmartAI {
class AIBehaviourBalance;
}
namespace Game::Environment::SmartAI::Modules {
class SmartAITarget;
class SmartAIMove;
class SmartAIAttack;
class SmartAITame;
class AIGroupMember;
}  // namespace Game::Environment::SmartAI::Modules
namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat {
class TargetFoundBehaviourParent;
}
namespace Engine {
class NavMeshAgent;
class Animator;
}  // namespace Engine

namespace Patterns::Modularity::ScriptableModularSystem {

class SmartAIBehaviour;

class SmartAIBehaviourModule
    : public ::Portable::StateMachine::PropertiesStateMachine<Patterns::ECS::GameEntity, SmartAIBehaviourModule>,
      public virtual ::Portable::StateMachine::IMachineState<Patterns::ECS::GameEntity> {
public:
    ENGINE_SETTINGS_ASSET(SmartAIBehaviourModule)
    using GameEntity = Patterns::ECS::GameEntity;
    using Machine = ::Portable::StateMachine::PropertiesStateMachine<GameEntity, SmartAIBehaviourModule>;
    using TargetFoundParent =
        Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat::TargetFoundBehaviourParent;

    SmartAIBehaviourModule() = default;
    explicit SmartAIBehaviourModule(std::string name) { SetName(std::move(name)); }

    // 1 .. 6: the state operations.
    bool IsInteruptable() override { return true; }
    bool IsActive() override { return Machine::IsActive(); }
    bool IsEnded() override { return Machine::IsEnded(); }
    void Enter() override {}
    void Invoke() override { Machine::Invoke(); }
    void Exit() override { Machine::Exit(); }
    // 14 .. 17.
    void ChangeState(std::shared_ptr<SmartAIBehaviourModule> state) override { Machine::ChangeState(std::move(state)); }
    using Machine::Initialize;
    void Initialize(GameEntity* entity) override { Machine::Initialize(entity); }
    GameEntity* Entity() const override { return Machine::Entity(); }
    void InitializeStateData(GameEntity* entity) override { Initialize(entity); }

    // The first direct sub-state of kind T, or none.
    template <class T>
    std::shared_ptr<T> FirstOrDefault() const {
        return this->template StateManager<SmartAIBehaviourModule>::template FirstOrDefault<T>();
    }

    // The creature's modules (none when it lacks one).
    Game::CombatSystem::DamageReceiver* DamageReceiver();
    SmartAIBehaviour* Behaviour();
    Game::Environment::SmartAI::Modules::SmartAITarget* TargetModule();
    Game::Environment::SmartAI::Modules::SmartAIMove* Move();
    Game::Environment::SmartAI::Modules::SmartAIAttack* Attack();
    Game::Environment::SmartAI::Modules::AIGroupMember* GroupPart();
    Game::Drop::DropModule* Drop();
    Game::Environment::SmartAI::Modules::SmartAITame* Tame();
    std::shared_ptr<Game::Environment::SmartAI::AIBehaviourBalance> behaviourBalance();

    // The root's properties.
    bool OnTargetBlock() { return Flag("OnTargetBlock"); }
    bool OnTargetHit() { return Flag("OnTargetHit"); }
    bool OnDamageBlock() { return Flag("OnDamageBlock"); }
    bool OnDamageReceived() { return Flag("OnDamageReceived"); }
    float Random() { return Float("Random"); }
    float TauntChanceOnTargetHit() { return Float("TauntChanceOnTargetHit"); }
    float TauntChanceOnTargetBlock() { return Float("TauntChanceOnTargetBlock"); }
    float BlockChanceOnDamageBlock() { return Float("BlockChanceOnDamageBlock"); }
    float BlockChanceOnDamageReceived() { return Float("BlockChanceOnDamageReceived"); }
    bool Flag(const std::string& name);
    float Float(const std::string& name);

    // The combat conditions over the flags and floats; "no flag": none of the four is raised.
    bool NoFlag();
    // No flag: health < "HealthTreshold"; else "OnDamageBlock" or "OnDamageReceived".
    bool BlockCondition();
    // No flag: health > "HealthTreshold"; else "OnTargetBlock" or "OnTargetHit".
    bool TauntCondition();
    // With R = "Random", false when: no flag and R > 50; or a raised flag whose chance exceeds R
    // (tested in the order target block, target hit, damage block, damage received); else true.
    bool StalkingCondition();
    // Health as a fraction of its range; 0 without a receiver.
    float Health01();

protected:
    // Helpers the states share.
    GameEntity* Target();                       // the target module's target, or none
    bool TargetPosition(Engine::Vector3& out);  // its damage receiver's position; false without
    Engine::NavMeshAgent* Agent();              // the move module's agent, or none
    Engine::Animator* AnimatorOf();             // the move module's animator, else the attack module's
    Engine::Vector3 Position();                 // the creature's position (zero without an entity)
    void SetRotation(bool on);                  // the agent's automatic rotation
    void SpeedLerp(float speed);                // the move module's StartSpeedLerp
    void MoveTo(const Engine::Vector3& point);
    // The target-found parent among the root's direct sub-states; none logs one error per state.
    TargetFoundParent* Parent();
    // The parent's values; without a parent: false, and the own agent's stopping distance + radius.
    bool IsPowerGreater();
    float AttackDistanceBonus();
    static float Horizontal(const Engine::Vector3& a, const Engine::Vector3& b);
    static Engine::Vector3 Unit(const Engine::Vector3& v);

    // A fresh token per copy: listeners bound to it are never called once this state is gone.
    struct Life {
        Life() : token(std::make_shared<int>(0)) {}
        Life(const Life&) : Life() {}
        Life& operator=(const Life&) { return *this; }
        std::shared_ptr<int> token;
    };
    Life life_;

private:
    // Caches start empty in every copy.
    struct Cache {
        Cache() = default;
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) { return *this; }
        Engine::Ref<Game::CombatSystem::DamageReceiver> damageReceiver;
        std::weak_ptr<SmartAIBehaviour> behaviour;
        Engine::Ref<Game::Environment::SmartAI::Modules::SmartAITarget> target;
        Engine::Ref<Game::Environment::SmartAI::Modules::SmartAIMove> move;
        Engine::Ref<Game::Environment::SmartAI::Modules::SmartAIAttack> attack;
        Engine::Ref<Game::Environment::SmartAI::Modules::AIGroupMember> group;
        Engine::Ref<Game::Drop::DropModule> drop;
        Engine::Ref<Game::Environment::SmartAI::Modules::SmartAITame> tame;
        std::weak_ptr<Game::Environment::SmartAI::AIBehaviourBalance> balance;
        bool parentMissingLogged = false;
    };
    Cache cache_;
};

ENGINE_TYPE(SmartAIBehaviourModule, "Patterns.Modularity.ScriptableModularSystem.SmartAIBehaviourModule")
    .Base<::Portable::StateMachine::Actions::State<>>();

}  // namespace Patterns::Modularity::ScriptableModularSystem
