/*
 * Creation resolves a balance id to a behaviour row, and that row decides both whether the entity
 * becomes a creature and which optional modules it gets. The behaviour machine is attached at
 * creation and driven from `Run` through the references collected in `_behaviours`. The two event
 * subscriptions only serve to take those references out again.
 */
#include "Game/Core/ECS/Systems/AISystem.h"

#include <algorithm>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/AIBalanceComponent.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIAttack.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITarget.h"
#include "engine/log/Debug.h"

namespace Game::Core::Development::Systems {

using Game::Environment::SmartAI::AIBehaviourBalance;
using Patterns::ECS::GameEntity;
namespace Modules = Game::Environment::SmartAI::Modules;

AISystem::Row AISystem::FindBehaviourRow(const std::string& name) {
    auto db = Game::DataBase::DataBaseManager::BalanceDataBase();
    if (!db) return nullptr;
    try {
        return db->GetRecord<AIBehaviourBalance>([&name](const AIBehaviourBalance& r) { return r.Name == name; });
    } catch (const std::exception& e) {
        // The failure ends here as a null row, so `OnEntityCreate` treats unreadable data exactly
        // like an id without a row.
        Engine::Debug::LogError("[AISystem] The behaviour rows cannot be read for " + name + ": " + e.what());
        return nullptr;
    }
}

void AISystem::Subscribe() {
    // Both events share one handler; if a component raises both, the first call erases it and the
    // second finds nothing. The tokens are kept because `Unsubscribe` removes the handlers by
    // them.
    removed_ = GameEntity::OnComponentRemoved().Add(this, &AISystem::RemoveComponent);
    destroyed_ = GameEntity::OnComponentDestroy().Add(this, &AISystem::RemoveComponent);
}

void AISystem::Unsubscribe() {
    GameEntity::OnComponentRemoved().Remove(removed_);
    GameEntity::OnComponentDestroy().Remove(destroyed_);
}

void AISystem::RemoveComponent(Patterns::ECS::AbstractComponent* component) {
    if (auto* behaviour = dynamic_cast<Components::BehaviourComponent*>(component))
        std::erase(_behaviours, Engine::Ref<Components::BehaviourComponent>(behaviour));
}

void AISystem::OnEntityCreate(GameEntity* entity) {
    auto* id = entity->Get<Components::BalanceIdComponent>();
    if (!id) return;
    const std::string balanceId = id->BalanceId();
    Row row = FindBehaviourRow(balanceId);
    if (!row) {
        if (entity->Get<Components::AIBalanceComponent>()) entity->Destroy<Components::AIBalanceComponent>();
        return;
    }
    entity->GetOrCreate<Components::AIBalanceComponent>()->SetBehaviourBalance(row);
    auto* component = entity->GetOrCreate<Components::BehaviourComponent>();
    if (_behaviourTemplate) {
        // Each creature gets its own instance; a template named Base and the balance id wolf give
        // Base_wolf.
        auto behaviour = _behaviourTemplate->CreateInstance(_behaviourTemplate->Name() + "_" + balanceId);
        component->SetBehaviour(behaviour);
        if (behaviour) behaviour->Initialize(*entity);
    } else if (!templateMissingLogged_) {
        // Nothing resets this flag, so the error appears once per system however many creatures
        // follow.
        templateMissingLogged_ = true;
        Engine::Debug::LogError("[AISystem] No behaviour template: creatures get no behaviour machine", this);
    }
    _behaviours.emplace_back(component);
    InitializeAI(*entity, row);
}

// Needs a non-null row, which the caller has already checked. One positive speed is enough for the
// move module: run 0 and walk 1.5 creates it, both 0 does not.
void AISystem::InitializeAI(GameEntity& entity, const Row& row) {
    if (row->RunSpeed() > 0.0f || row->WalkSpeed() > 0.0f) entity.GetOrCreate<Modules::SmartAIMove>()->Initialize(row);
    entity.GetOrCreate<Modules::SmartAITarget>();
    auto* handler = entity.Get<Components::BalanceHandlerComponent>();
    entity.GetOrCreate<Modules::SmartAIAttack>()->Initialize(handler ? handler->SourceBalance() : nullptr);
    if (row->TameHealth() > 0.0f) entity.GetOrCreate<Modules::SmartAITame>()->Initialize(row);
}

void AISystem::Run() {
    // An index is used because `Invoke` may lead to new creatures, and growing the vector would
    // invalidate iterators. Entries appended meanwhile are still reached in this pass.
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        Components::BehaviourComponent* component = _behaviours[i].Get();
        if (!component) continue;
        Engine::SceneObject* object = component->gameObject();
        if (!object || !object->ActiveSelf()) continue;
        if (const auto& behaviour = component->Behaviour()) behaviour->Invoke();
    }
}

}  // namespace Game::Core::Development::Systems
