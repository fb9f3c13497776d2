#pragma once
// What a creature needs to attack: its attack rows, the trigger volumes that hit, its animator, the
// listener of its attack animation events and its attack sound.
//
// Creation hook: bound to the entity, then every attack collider's layer mask is set to all layers
// (the attack state filters what it hits).
// Initialize(rows): the rows replace the creature's attacks; the attack colliders, when none are set,
// become every TriggerEnterCondition on the object and its active children; the animator's integer
// "HumanoidId" is set to the behaviour row's Id when that is 0 or more (a shared humanoid animator
// then plays this creature kind).
// Initialize(sourceBalance): the rows are every "AttackBalance" row (the cached design table, read as
// creature attacks) whose `AttackSource` is the record's `SourceName`, compared exactly, in table
// order; then as Initialize(rows). No record, or design data that cannot be read (logged), gives no
// attacks.
// AnimatorListener(): the set one, else the first on the object or below it, else one added to the
// animator's object (to this object without an animator).
#include <memory>
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "CommonCode/Portable/GameConditions/TriggerEnterCondition.h"
#include "CommonCode/Scriptable/AudioEvents/AudioEvent.h"
#include "Game/Character/Player/Attack/AttackAnimatorListener.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Creatures/SmartAI/AIBehaviourBalance.h"
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/AIAttackBalance.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI::Modules {

class SmartAIAttack : public Patterns::Modularity::LogicComponent<Patterns::ECS::GameEntity> {
public:
    using AttackRow = std::shared_ptr<Behaviour::AnimalStates::AIAttackBalance>;

    static const int HumanoidId;  // the hash of "HumanoidId"

    std::vector<Engine::Ref<Patterns::Portable::GameConditions::TriggerEnterCondition>> AttackColliders;
    std::vector<AttackRow> AttackBalances;
    std::shared_ptr<SciptableObjects::AudioEvents::AudioEvent> AttackSounds;  // scene data

    void OnCreate() override;

    using LogicComponent::Initialize;
    virtual void Initialize(const std::vector<AttackRow>& data);
    virtual void Initialize(const std::shared_ptr<Game::DataBase::Classes::SourceBalance>& data);

    // The design table's rows of that attack source, in table order.
    static std::vector<AttackRow> SourceAttacks(const std::string& sourceName);

    // The set animator, else the first on the object or below it (looked up again once it is gone).
    Engine::Animator* Animator();
    Engine::Transform* SelfTransform();
    Game::Attack::AttackAnimatorListener* AnimatorListener();
    // The entity's behaviour row, or none.
    std::shared_ptr<AIBehaviourBalance> BehaviourBalance();

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Transform> _selfTransform;
    Engine::Ref<Game::Attack::AttackAnimatorListener> _animatorListener;
};

}  // namespace Game::Environment::SmartAI::Modules
