#pragma once
// The damage an entity with periodic drops took since its last drop, in units of its drop period.
#include "Game/Core/ECS/Components/GameComponent.h"

namespace Game::Core::Development::Components {

class DropPeriodComponent : public GameComponent {
public:
    float DropProgress = 0.0f;
};

ENGINE_TYPE(DropPeriodComponent, "Game.Core.Development.Components.DropPeriodComponent")
    .Base<GameComponent>()
    .Field("DropProgress", &DropPeriodComponent::DropProgress);

}  // namespace Game::Core::Development::Components
