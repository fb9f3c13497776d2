/*
 * Announces the current aiming transform through one static event. The latest raise wins, so
 * disable the old camera before enabling the next.
 */
#include "Game/Core/BuildSystem/BuildCameraComponent.h"

namespace Game::BuildSystem {

Engine::Event<Engine::Transform*>& BuildCameraComponent::OnRootActivated() {
    static Engine::Event<Engine::Transform*> event;
    return event;
}

void BuildCameraComponent::OnCreate() {
    if (!root) root = &GetTransform();
}

void BuildCameraComponent::OnEnable() { OnRootActivated().Raise(root.Get()); }

void BuildCameraComponent::OnDisable() { OnRootActivated().Raise(nullptr); }

}  // namespace Game::BuildSystem
