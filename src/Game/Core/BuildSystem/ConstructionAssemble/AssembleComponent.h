#pragma once
// An assembly site: a construction to be assembled from delivered resources. Its fields are filled by
// AssembleController::InitEntity each time the entity is created (not stored): the site's item id, the
// finished construction's item id, the recipe and its ingredient rows, all from the site's
// "UpgradeBalance" row.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Core/DataBase/Classes/CraftRecord.h"
#include "Game/Core/ECS/Components/GameComponent.h"
#include "engine/types/TypeRegistry.h"

namespace Game::BuildSystem::ConstructionAssemble {

class AssembleComponent : public Game::Core::Development::Components::GameComponent {
public:
    using CraftRecordPtr = std::shared_ptr<Game::DataBase::Classes::CraftRecord>;

    std::int32_t SourceId = 0;
    std::int32_t TargetId = 0;
    std::int32_t RecipeId = 0;
    std::vector<CraftRecordPtr> RequiredItems;
};

ENGINE_TYPE(AssembleComponent, "Game.BuildSystem.ConstructionAssemble.AssembleComponent")
    .Base<Game::Core::Development::Components::GameComponent>();

}  // namespace Game::BuildSystem::ConstructionAssemble
