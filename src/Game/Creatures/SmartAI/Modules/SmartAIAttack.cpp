/*
 * Gathers a creature's attack rows, hit volumes and animation parts. The Initialize overload that
 * takes a source record turns it into rows and hands them to the other overload, which does the
 * setup. Animator and listener are looked up on first use and then kept, so their getters can be
 * called in any order.
 */
#include "Game/Creatures/SmartAI/Modules/SmartAIAttack.h"

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/AIBalanceComponent.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Environment::SmartAI::Modules {

ENGINE_TYPE(SmartAIAttack, "Game.Environment.SmartAI.Modules.SmartAIAttack")
    .Base<Patterns::Modularity::SerializableMonoModule>();

const int SmartAIAttack::HumanoidId = Engine::Animator::StringToHash("HumanoidId");

void SmartAIAttack::OnCreate() {
    LogicComponent::OnCreate();
    for (const auto& collider : AttackColliders)
        if (collider) collider->Mask = -1;
}

Engine::Animator* SmartAIAttack::Animator() {
    if (!_animator) _animator = Owner()->GetComponentInChildren<Engine::Animator>(true);
    return _animator.Get();
}

Engine::Transform* SmartAIAttack::SelfTransform() {
    if (!_selfTransform) _selfTransform = &GetTransform();
    return _selfTransform.Get();
}

Game::Attack::AttackAnimatorListener* SmartAIAttack::AnimatorListener() {
    if (!_animatorListener)
        _animatorListener = Owner()->GetComponentInChildren<Game::Attack::AttackAnimatorListener>(true);
    if (!_animatorListener) {
        Engine::Animator* animator = Animator();
        Engine::SceneObject* host = animator ? animator->Owner() : Owner();
        // The added listener is kept in `_animatorListener`, so later calls return it instead of
        // adding another.
        _animatorListener = host->AddComponent<Game::Attack::AttackAnimatorListener>();
    }
    return _animatorListener.Get();
}

std::shared_ptr<AIBehaviourBalance> SmartAIAttack::BehaviourBalance() {
    Patterns::ECS::GameEntity* entity = Entity();
    auto* balance = entity ? entity->Get<Game::Core::Development::Components::AIBalanceComponent>() : nullptr;
    return balance ? balance->BehaviourBalance() : nullptr;
}

std::vector<SmartAIAttack::AttackRow> SmartAIAttack::SourceAttacks(const std::string& sourceName) {
    std::vector<AttackRow> rows;
    auto db = Game::DataBase::DataBaseManager::BalanceDataBase();
    if (!db) return rows;
    try {
        for (const auto& row : *db->Table<Behaviour::AnimalStates::AIAttackBalance>())
            if (row && row->AttackSource == sourceName) rows.push_back(row);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[SmartAIAttack] The attack rows cannot be read for " + sourceName + ": " + e.what());
        // A failure part-way through the table drops the rows already collected, so the caller
        // gets all matching rows or none.
        rows.clear();
    }
    return rows;
}

void SmartAIAttack::Initialize(const std::shared_ptr<Game::DataBase::Classes::SourceBalance>& data) {
    // A null record still runs the full setup with an empty list, so colliders and the animator
    // are prepared even for a creature without attacks.
    Initialize(data ? SourceAttacks(data->SourceName()) : std::vector<AttackRow>{});
}

void SmartAIAttack::Initialize(const std::vector<AttackRow>& data) {
    AttackBalances = data;
    // Empty references go first: a list holding nothing else would not count as empty, and the
    // search below would be skipped. With one live collider left, the list stays as it is and no
    // search runs.
    std::erase_if(AttackColliders, [](const auto& c) { return !c; });
    if (AttackColliders.empty())
        for (auto* collider :
             Owner()->GetComponentsInChildren<Patterns::Portable::GameConditions::TriggerEnterCondition>(false))
            AttackColliders.emplace_back(collider);
    const auto row = BehaviourBalance();
    // Id 0 is a valid value and is written; a negative Id leaves the animator's integer as it was.
    if (row && row->Id >= 0)
        if (Engine::Animator* animator = Animator()) animator->SetInteger(HumanoidId, row->Id);
}

}  // namespace Game::Environment::SmartAI::Modules
