#pragma once
// The stored template name of an entity created at run time (table "SpawnIdComponent": GameId,
// SpawnId); the spawn system re-creates the entity from it at a later load.
#include <string>

#include "Game/Core/ECS/Components/GameComponent.h"

namespace Game::Core::Development::Components {

class SpawnIdComponent : public GameComponent {
public:
    const std::string& SpawnId() const { return _id; }
    void SetSpawnId(std::string value) { _id = std::move(value); }

private:
    std::string _id;
};

[[maybe_unused]] inline const Engine::TypeRegistration engineTypeRegistration_SpawnIdComponent =
    KeyedComponentType<SpawnIdComponent>("Game.Core.Development.Components.SpawnIdComponent")
        .Property(
            "SpawnId", [](const SpawnIdComponent& c) { return c.SpawnId(); }, &SpawnIdComponent::SetSpawnId);

}  // namespace Game::Core::Development::Components
