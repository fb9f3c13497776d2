#pragma once
// A dissolve in progress: the entity's dissolve effector and the progress, 0 to 1.
#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::Effector {
class DissolveEffector;
}

namespace Game::Core::Development::Components {

class DissolveComponent : public Patterns::ECS::AbstractComponent {
public:
    // Read it where the effector's class is complete (its own header).
    Engine::Ref<Game::Environment::Effector::DissolveEffector> Effector;
    float Progress = 0.0f;
};

ENGINE_TYPE(DissolveComponent, "Game.Core.Development.Components.DissolveComponent")
    .Base<Patterns::ECS::AbstractComponent>()
    .Field("Progress", &DissolveComponent::Progress);

}  // namespace Game::Core::Development::Components
