#pragma once
// Which workbench (and which extractor) has its crafting screen open, and the making of workbenches.
//
// - InitEntity(entity), on the entity registry's OnEntityAdded: an entity with a BalanceIdComponent
//   whose id has a "WorkbenchBalance" row gets a WorkbenchComponent with that row, a
//   WorkbenchInteraction bound to it with InteractEntity, and its CompositeInteractionModule enabled.
//   Any other entity is left alone, silently.
// - InteractEntity(entity): the entity's WorkbenchModule opens (OpenWorkbench); without one the error
//   "gameEntity.GetComponent<WorkbenchModule>()".
// - SetWorkbench(value) / Clear(): the active workbench (none), then OnWorkbenchChanged with it.
//   SetAdvancedWorkbench(receiver): the active extractor, then OnAdvancedWorkbenchChanged.
// - ActiveWorkbench(): the active workbench, else the active extractor. Both are handles: a bench
//   destroyed while open reads none.
// Instance() is set when created and reads none once the controller is destroyed.
#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/Core/CraftSystem/Workbenches/Extractor/AdvancedWorkbenchModule.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchModel.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::ECS {
class GameEntity;
class EntityManager;
}  // namespace Patterns::ECS

namespace Game::Craft {
class CraftController;
}

namespace Game::Craft::Workbenches {

class WorkbenchController : public Architecture::Core::Controller::ControllerMono<WorkbenchModel> {
public:
    static WorkbenchController* Instance() { return instance_.Get(); }

    Engine::Event<WorkbenchModule*> OnWorkbenchChanged;
    Engine::Event<AdvancedWorkbenchModule*> OnAdvancedWorkbenchChanged;

    WorkbenchModule* ActiveWorkbench() const;
    AdvancedWorkbenchModule* ActiveExtractor() const { return activeExtractor_.Get(); }
    Game::Craft::CraftController* CraftController() const;

    void SetWorkbench(WorkbenchModule* value);
    void Clear() { SetWorkbench(nullptr); }
    void SetAdvancedWorkbench(AdvancedWorkbenchModule* receiver);

    void InitEntity(Patterns::ECS::GameEntity* entity);
    static void InteractEntity(Patterns::ECS::GameEntity* gameEntity);

    void OnCreate() override;
    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    static inline Engine::Ref<WorkbenchController> instance_;
    Engine::Ref<Game::Craft::CraftController> craftController_;
    Engine::Ref<WorkbenchModule> activeWorkbench_;
    Engine::Ref<AdvancedWorkbenchModule> activeExtractor_;
    Engine::Ref<Patterns::ECS::EntityManager> entities_;
    Engine::EventToken entityAdded_;
};

ENGINE_TYPE(WorkbenchController, "Game.Craft.Workbenches.WorkbenchController")
    .Implements<Architecture::Core::Controller::IController>();

}  // namespace Game::Craft::Workbenches
