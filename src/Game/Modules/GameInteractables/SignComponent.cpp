/*
 * Registers the sign data with the type registry: SignId is the one field listed, while Time and
 * NavMeshPath are runtime state.
 */
#include "Game/Modules/GameInteractables/SignComponent.h"

#include "engine/types/TypeRegistry.h"

namespace Game::Interaction::GameInteractables {

ENGINE_TYPE(SignComponent, "Game.Interaction.GameInteractables.SignComponent")
    .Base<Patterns::ECS::AbstractComponent>()
    .Field("SignId", &SignComponent::SignId);

}  // namespace Game::Interaction::GameInteractables
