/*
 * Keeps an entity and a callback as one binding; a use passes the callback whatever Entity()
 * yields at that moment.
 */
#include "Game/Core/Interaction/InteractionComponent.h"

namespace Game::Interaction {

void InteractionComponent::SetAction(Patterns::ECS::GameEntity* entity, Action action) {
    SetStoredEntity(entity);
    _callback = std::move(action);
}

void InteractionComponent::Use() {
    if (_callback) _callback(Entity());
}

ENGINE_TYPE(InteractionComponent, "Game.Interaction.InteractionComponent").Base<InteractableModule>();

}  // namespace Game::Interaction
