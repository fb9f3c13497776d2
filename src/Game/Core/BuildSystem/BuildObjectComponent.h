#pragma once
// The component of every construction part: its build matrix (0 when it stands free). `CreateGameId()`
// at placement gives the part its `GameIdComponent`, numbered by the identity system before it is
// announced.
#include <cstdint>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Components {
class GameIdComponent;
}

namespace Game::BuildSystem {

class BuildObjectComponent : public Patterns::Modularity::LogicComponent<Patterns::ECS::GameEntity> {
public:
    std::int32_t MatrixId() const { return _matrixId; }
    void SetMatrixId(std::int32_t value) { _matrixId = value; }

    Game::Core::Development::Components::GameIdComponent* CreateGameId();

    std::int32_t _matrixId = 0;  // scene data
};

ENGINE_TYPE(BuildObjectComponent, "Game.BuildSystem.BuildObjectComponent")
    .Base<Patterns::Modularity::SerializableMonoModule>()
    .Field("_matrixId", &BuildObjectComponent::_matrixId);

}  // namespace Game::BuildSystem
