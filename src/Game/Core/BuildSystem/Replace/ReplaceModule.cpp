/*
 * Decides whether a placed object may be taken and hands out its source item. The conditions can
 * be asked in two ways: CanReplace reads the list gathered earlier, while AllEmpty looks them up
 * on the object each time. Taking back sends the item out first and then adds a DestroyComponent,
 * which also marks the entity as taken.
 */
#include "Game/Core/BuildSystem/Replace/ReplaceModule.h"

#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/DestroyComponent.h"
#include "Game/Drop/DropModule.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Modules::Pickupable {

using Game::Core::Development::Components::BalanceHandlerComponent;
using Game::Core::Development::Components::DestroyComponent;

bool ReplaceModule::AllEmpty(const Engine::SceneObject* object) {
    if (!object) return false;
    // Nothing is cached here, so a condition added after the module was initialized counts too; an
    // object with none passes.
    for (IReplacableCondition* condition : object->GetComponents<IReplacableCondition>())
        if (!condition->IsEmpty()) return false;
    return true;
}

void ReplaceModule::GatherConditions() {
    // Emptied first, so initializing again does not list a condition twice.
    replacables.clear();
    for (IReplacableCondition* condition : Owner()->GetComponents<IReplacableCondition>())
        if (auto* component = dynamic_cast<Engine::Component*>(condition)) replacables.emplace_back(component);
    // A flag is needed because an empty list can also mean that the object was asked and has no
    // conditions.
    gathered_ = true;
}

void ReplaceModule::Initialize(Engine::Component* host) {
    LogicComponentManager::Initialize(host);
    GatherConditions();
    if (auto* option = FirstOrCreate<ReplaceInteraction>()) option->Initialize(this);
}

bool ReplaceModule::CanReplace() {
    if (!gathered_) GatherConditions();
    for (const auto& held : replacables)
        if (auto* condition = dynamic_cast<IReplacableCondition*>(held.Get()); condition && !condition->IsEmpty())
            return false;
    return true;
}

void ReplaceModule::MoveToInventory() {
    auto* entity = Entity();
    if (!entity) {
        Engine::Debug::LogError("[ReplaceModule] No entity on " + Owner()->Name() + ": nothing taken back", this);
        return;
    }
    // Already on its way out: its item was handed out then.
    if (entity->Get<DestroyComponent>()) {
        Engine::Debug::LogWarning("[ReplaceModule] " + Owner()->Name() + " is already taken back", this);
        return;
    }
    auto* balance = entity->Get<BalanceHandlerComponent>();
    Game::Drop::DropModule::BalancePtr source = balance ? balance->SourceBalance() : nullptr;
    auto* drop = entity->GetOrCreate<Game::Drop::DropModule>();
    drop->InitializeSourceItem(source);
    drop->AddOrDrop();
    // This is the mark tested above: a second call before the entity is gone finds it and stops,
    // so one object does not give two items.
    entity->CreateAndAdd<DestroyComponent>();
}

}  // namespace Game::Modules::Pickupable
