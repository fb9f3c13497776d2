/*
 * Turns registered entities into workbenches and remembers which bench or extractor is in use.
 * Subscribe connects InitEntity to the entity registry; InitEntity binds the design row and an
 * interaction that runs InteractEntity, and the module opened that way reports back through
 * SetWorkbench. The bench and the extractor are stored independently, so setting one leaves the
 * other as it was.
 */
#include "Game/Core/CraftSystem/Workbenches/WorkbenchController.h"

#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/Workbenches/Extractor/AdvancedWorkbenchModule.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchComponent.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchInteraction.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchModule.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/Interaction/CompositeInteractionModule.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Craft::Workbenches {

Game::Craft::CraftController* WorkbenchController::CraftController() const { return craftController_.Get(); }

WorkbenchModule* WorkbenchController::ActiveWorkbench() const {
    // An ordinary bench takes precedence: with both set, the extractor is returned only once the
    // bench is cleared or destroyed.
    if (WorkbenchModule* bench = activeWorkbench_.Get()) return bench;
    return activeExtractor_.Get();
}

void WorkbenchController::SetWorkbench(WorkbenchModule* value) {
    // Stored before the event is raised, so a handler that calls ActiveWorkbench() already sees
    // the new state. After Clear() that can still be the extractor.
    activeWorkbench_ = value;
    OnWorkbenchChanged.Raise(value);
}

void WorkbenchController::SetAdvancedWorkbench(AdvancedWorkbenchModule* receiver) {
    activeExtractor_ = receiver;
    OnAdvancedWorkbenchChanged.Raise(receiver);
}

void WorkbenchController::InitEntity(Patterns::ECS::GameEntity* entity) {
    if (!entity || !entity->Owner()) return;
    auto* balanceId = entity->Get<Game::Core::Development::Components::BalanceIdComponent>();
    if (!balanceId || !Model()) return;
    auto row = Model()->GetBalance(balanceId->BalanceId());
    if (!row) return;
    // Reached only after all the checks above, so a rejected entity gains no component.
    entity->GetOrCreate<WorkbenchComponent>()->SetBalance(row);
    Engine::SceneObject* object = entity->Owner();
    auto* option = object->GetComponent<WorkbenchInteraction>();
    // An existing interaction is reused, so a second pass over the same entity rebinds its action
    // and adds no duplicate option.
    if (!option) option = object->AddComponent<WorkbenchInteraction>();
    option->SetAction(entity, &WorkbenchController::InteractEntity);
    if (auto* composite = object->GetComponent<Game::Interaction::CompositeInteractionModule>()) composite->SetActive();
}

void WorkbenchController::InteractEntity(Patterns::ECS::GameEntity* gameEntity) {
    WorkbenchModule* module = gameEntity ? gameEntity->Get<WorkbenchModule>() : nullptr;
    // The module may sit on the scene object without being found through the entity, hence the
    // second lookup.
    if (!module && gameEntity && gameEntity->Owner()) module = gameEntity->Owner()->GetComponent<WorkbenchModule>();
    if (!module) {
        Engine::Debug::LogError("gameEntity.GetComponent<WorkbenchModule>()", gameEntity);
        return;
    }
    module->OpenWorkbench();
}

void WorkbenchController::OnCreate() { instance_ = this; }

void WorkbenchController::Inject() {
    if (!Engine::Runtime::HasCurrent()) return;
    craftController_ = Engine::Runtime::Current().FindObjectOfType<Game::Craft::CraftController>();
}

void WorkbenchController::Subscribe() {
    entities_ = Patterns::ECS::EntityManager::Instance();
    if (auto* registry = entities_.Get())
        entityAdded_ = registry->OnEntityAdded().Add(this, &WorkbenchController::InitEntity);
    else
        Engine::Debug::LogWarning("[WorkbenchController] No EntityManager: no entity becomes a workbench", this);
}

void WorkbenchController::Unsubscribe() {
    // Uses the registry remembered by Subscribe, because the token belongs to that one; a registry
    // already destroyed is skipped.
    if (auto* registry = entities_.Get()) registry->OnEntityAdded().Remove(entityAdded_);
    entities_ = nullptr;
}

}  // namespace Game::Craft::Workbenches
