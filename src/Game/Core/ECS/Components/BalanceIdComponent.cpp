/*
 * Copies the owning object's name into the balance id; without an owner the id stays unchanged.
 */
#include "Game/Core/ECS/Components/BalanceIdComponent.h"

#include "engine/core/SceneObject.h"

namespace Game::Core::Development::Components {

void BalanceIdComponent::SetBalanceName() {
    if (Owner()) SetBalanceId(Owner()->Name());
}

}  // namespace Game::Core::Development::Components
