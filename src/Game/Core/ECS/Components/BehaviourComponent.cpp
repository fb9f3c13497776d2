/*
 * Keeps the owner in a reference for later calls; without an owner the result is null.
 */
#include "Game/Core/ECS/Components/BehaviourComponent.h"

namespace Game::Core::Development::Components {

Engine::SceneObject* BehaviourComponent::gameObject() {
    if (Engine::SceneObject* cached = _gameObject.Get()) return cached;
    _gameObject = Owner();
    return Owner();
}

}  // namespace Game::Core::Development::Components
