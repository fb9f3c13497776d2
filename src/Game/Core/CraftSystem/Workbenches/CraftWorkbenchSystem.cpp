/*
 * Turns an entity into a usable workbench when its identity component arrives. The handler gathers
 * everything it needs first and leaves without touching the entity if any part is absent. Only
 * then does it attach the module, the row and the interaction. Subscribe stores one token per
 * event, and Unsubscribe needs those same tokens to detach.
 */
#include "Game/Core/CraftSystem/Workbenches/CraftWorkbenchSystem.h"

#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchComponent.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchController.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchInteraction.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchModule.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "engine/core/SceneObject.h"

namespace Game::Craft::Workbenches {

using Patterns::ECS::GameEntity;

void CraftWorkbenchSystem::Subscribe() {
    added_ = GameEntity::OnComponentAdded().Add(this, &CraftWorkbenchSystem::OnComponentAdded);
    removed_ = GameEntity::OnComponentRemoved().Add(this, &CraftWorkbenchSystem::OnComponentRemoved);
    destroyed_ = GameEntity::OnComponentDestroy().Add(this, &CraftWorkbenchSystem::OnComponentDestroy);
}

void CraftWorkbenchSystem::Unsubscribe() {
    GameEntity::OnComponentAdded().Remove(added_);
    GameEntity::OnComponentRemoved().Remove(removed_);
    GameEntity::OnComponentDestroy().Remove(destroyed_);
}

void CraftWorkbenchSystem::OnComponentAdded(Patterns::ECS::AbstractComponent* component) {
    // The event passes components as the abstract base, so the cast picks out the identity
    // component; other types give null and leave below.
    auto* id = dynamic_cast<Game::Core::Development::Components::GameIdComponent*>(component);
    GameEntity* entity = id ? id->Entity() : nullptr;
    if (!entity || !entity->Owner()) return;
    // BalanceIdComponent must already be on the entity at this moment, because its own arrival
    // does not pass the cast above.
    auto* balanceId = entity->Get<Game::Core::Development::Components::BalanceIdComponent>();
    auto* controller = WorkbenchController::Instance();
    if (!balanceId || !controller || !controller->Model()) return;
    auto row = controller->Model()->GetBalance(balanceId->BalanceId());
    if (!row) return;
    Engine::SceneObject* object = entity->Owner();
    auto* module = entity->GetOrCreate<WorkbenchModule>();
    entity->GetOrCreate<WorkbenchComponent>()->SetBalance(row);
    module->Load();
    // An existing interaction is reused, so a second pass rebinds it instead of stacking another
    // one.
    auto* option = object->GetComponent<WorkbenchInteraction>();
    if (!option) option = object->AddComponent<WorkbenchInteraction>();
    option->SetAction(entity, &WorkbenchController::InteractEntity);
}

}  // namespace Game::Craft::Workbenches
