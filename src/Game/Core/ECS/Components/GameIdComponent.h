#pragma once
// An entity's persistent id (`HandlerId`): unique among the live entities of a save slot, the key of
// its stored component rows and of every entity-keyed row of other areas. 0 means not assigned yet:
// the identity system (`GameIdentifierSystem`) gives it one when the entity is created. Builders set
// it for scene entities that are stored, so their rows find them again in a later run.
#include <cstdint>

#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "Game/Core/ECS/Components/IGameIdentifier.h"

namespace Game::Core::Development::Components {

class GameIdComponent : public Patterns::ECS::AbstractComponent, public IGameIdentifier {
public:
    std::int32_t HandlerId() const override { return _handlerId; }
    void SetHandlerId(std::int32_t value) override { _handlerId = value; }

protected:
    std::int32_t _handlerId = 0;  // scene data
};

ENGINE_TYPE(GameIdComponent, "Game.Core.Development.Components.GameIdComponent")
    .Base<Patterns::ECS::AbstractComponent>()
    .Implements<IGameIdentifier>()
    .Property("HandlerId", &GameIdComponent::HandlerId, &GameIdComponent::SetHandlerId);

}  // namespace Game::Core::Development::Components
