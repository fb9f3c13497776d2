#pragma once
// What a creature needs to attack: its attack rows, the trigger volumes that hit, its animator.
//
// Initialize(rows): the rows replace the creature's attacks; the attack colliders, when none are set,
// become every TriggerEnterCondition on the object and its active children; the animator's integer
// "HumanoidId" is set to the behaviour row's Id when that is 0 or more (a shared humanoid animator
// then plays this creature kind). The creature AI adds the table lookup by source name.
#include <memory>
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "CommonCode/Portable/GameConditions/TriggerEnterCondition.h"
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/AIAttackBalance.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI::Modules {

class SmartAIAttack : public Patterns::Modularity::LogicComponent<Patterns::ECS::GameEntity> {
public:
    using AttackRow = std::shared_ptr<Behaviour::AnimalStates::AIAttackBalance>;

    std::vector<Engine::Ref<Patterns::Portable::GameConditions::TriggerEnterCondition>> AttackColliders;
    std::vector<AttackRow> AttackBalances;

    using LogicComponent::Initialize;
    virtual void Initialize(const std::vector<AttackRow>& data);

    // The set animator, else the first on the object or below it (looked up again once it is gone).
    Engine::Animator* Animator();

private:
    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Game::Environment::SmartAI::Modules
