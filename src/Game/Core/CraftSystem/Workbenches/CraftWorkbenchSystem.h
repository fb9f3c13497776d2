#pragma once
// Obsolete, kept for old scene data. An older way of making entities workbenches (not part of the game scene's
// systems): when a GameIdComponent is added to an entity with a BalanceIdComponent that has a "WorkbenchBalance" row,
// the entity gets (or keeps) a WorkbenchModule and a WorkbenchComponent with that row, the module
// loads its process, and the entity's WorkbenchInteraction (added when missing) is bound to
// WorkbenchController::InteractEntity, so using the bench opens its crafting screen. Removal and
// destruction of components do nothing.
#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::ECS {
class AbstractComponent;
}

namespace Game::Craft::Workbenches {

class CraftWorkbenchSystem : public Patterns::ECS::AbstractSystem {
public:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnComponentAdded(Patterns::ECS::AbstractComponent* component);
    void OnComponentRemoved(Patterns::ECS::AbstractComponent*) {}
    void OnComponentDestroy(Patterns::ECS::AbstractComponent*) {}

    Engine::EventToken added_;
    Engine::EventToken removed_;
    Engine::EventToken destroyed_;
};

}  // namespace Game::Craft::Workbenches
