/*
 * The base binding runs first; an owner of another type leaves the stored time as it was.
 */
#include "Game/Core/ECS/Components/RespawnTimerComponent.h"

namespace Game::Core::Development::Components {

void RespawnTimerComponent::Initialize(Engine::Component* owner) {
    GameComponent::Initialize(owner);
    if (auto* timer = dynamic_cast<RespawnTimerComponent*>(owner)) destroyTime = timer->destroyTime;
}

}  // namespace Game::Core::Development::Components
