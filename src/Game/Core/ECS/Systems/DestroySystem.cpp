/*
 * Removes world objects in two stages, marking and destruction. Deaths and processed drops put a
 * destroy marker and a dissolve component on the entity; the marker's announcement places it in a
 * waiting list. Each frame pass destroys the waiting entities that no longer carry the dissolve
 * component, which DissolveSystem takes off when its effect is done. The list is also changed by
 * component announcements raised during that destruction, so the pass has to tolerate entries
 * vanishing under it.
 */
#include "Game/Core/ECS/Systems/DestroySystem.h"

#include <algorithm>

#include "Architecture/EventManager/EventManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/BehaviourComponent.h"
#include "Game/Core/ECS/Components/DissolveComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Components/HealthComponent.h"
#include "Game/Core/ECS/Components/TameComponent.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Core::Development::Systems {

using namespace Components;
using Patterns::ECS::AbstractComponent;
using Patterns::ECS::GameEntity;

Architecture::EventManager::EventManager* DestroySystem::EventManager() const { return RootEventManager(); }

void DestroySystem::Subscribe() {
    componentEvents_.Subscribe(this, &DestroySystem::ProcessComponentAdd, &DestroySystem::ProcessComponentRemove);
    if (auto* bus = EventManager()) bus->SubscribeTo(this, &DestroySystem::ProcessDrop);
}

void DestroySystem::Unsubscribe() {
    componentEvents_.Unsubscribe();
    if (auto* bus = EventManager()) bus->UnSubscribeTo(this, &DestroySystem::ProcessDrop);
}

// Both components are needed: the marker alone would let the next Run destroy the object without a
// dissolve, and the dissolve alone would never lead to destruction.
void DestroySystem::Mark(GameEntity* entity) {
    entity->CreateAndAdd<DestroyComponent>();
    entity->CreateAndAdd<DissolveComponent>();
}

void DestroySystem::ProcessComponentAdd(AbstractComponent* component) {
    if (auto* marker = dynamic_cast<DestroyComponent*>(component)) {
        _destroyComponent.emplace_back(marker);
        return;
    }
    if (!dynamic_cast<BattleSystem::DeadComponent*>(component)) return;
    GameEntity* entity = component->Entity();
    if (!entity || Game::Player::PlayerObject::Is(entity->Owner()) || entity->Get<BehaviourComponent>()) return;
    if (!entity->Get<BalanceHandlerComponent>()) return;
    auto* health = entity->Get<HealthComponent>();
    // The exact comparison with 0 works for deaths from BattleSystem when the health metric clamps
    // at 0; a health left below 0 would not be marked.
    if (!health || health->Health() == 0.0f) Mark(entity);
}

void DestroySystem::ProcessComponentRemove(AbstractComponent* component) {
    auto* marker = dynamic_cast<DestroyComponent*>(component);
    if (!marker) return;
    auto it = std::find(_destroyComponent.begin(), _destroyComponent.end(), marker);
    if (it != _destroyComponent.end()) _destroyComponent.erase(it);
}

void DestroySystem::ProcessDrop(DropSystem::DropProcessedEvent& e) {
    GameEntity* entity = e.GameEntity();
    auto* handler = entity ? entity->Get<BalanceHandlerComponent>() : nullptr;
    const auto balance = handler ? handler->SourceBalance() : nullptr;
    if (!balance) return;
    if (balance->CanPickup()) Mark(entity);
    // The float comparison is exact: MaxHealth 3 with DropPeriod 3 marks the entity, DropPeriod
    // 2.5 does not. A balance can meet both conditions, and then Mark runs twice.
    if (balance->MaxHealth() >= 1 && balance->DropPeriod() == static_cast<float>(balance->MaxHealth())) Mark(entity);
}

void DestroySystem::Run() {
    if (_destroyComponent.empty()) return;
    // A copy is walked because DestroyObject can shrink the list through ProcessComponentRemove.
    const auto pending = _destroyComponent;
    for (const auto& ref : pending) {
        auto it = std::find(_destroyComponent.begin(), _destroyComponent.end(), ref);
        if (it == _destroyComponent.end()) continue;  // a second entry of a marker already handled
        DestroyComponent* marker = ref.Get();
        GameEntity* entity = marker ? marker->Entity() : nullptr;
        if (!entity) {
            _destroyComponent.erase(it);  // gone by another path
            continue;
        }
        // Still dissolving: the marker stays listed and is looked at again in the next Run.
        if (entity->Get<DissolveComponent>()) continue;
        DestroyObject(entity);
        // The earlier iterator may be invalid after DestroyObject, so the entry is searched again;
        // usually the removal announcement has already erased it.
        it = std::find(_destroyComponent.begin(), _destroyComponent.end(), ref);
        if (it != _destroyComponent.end()) _destroyComponent.erase(it);
    }
}

void DestroySystem::DestroyObject(GameEntity* entity) {
    if (auto* bus = EventManager()) {
        // Sent before anything is taken off the entity, since subscribers still read its
        // components: BuildingSystem needs the part and its id.
        ResetEntity message(entity);
        bus->PushEvent(message);
    } else {
        Engine::Debug::LogError("[DestroySystem] No event bus: " + entity->Owner()->Name() + " is removed unannounced",
                                this);
    }
    entity->Destroy<BattleSystem::DeadComponent>();
    entity->Destroy<DestroyComponent>();
    if (entity->Get<TameComponent>()) entity->Destroy({std::type_index(typeid(GameIdComponent))});
    Engine::Runtime::Current().Destroy(entity->Owner());
}

}  // namespace Game::Core::Development::Systems
