#pragma once
// Tells the building area when a construction part is finally removed (`DestroySystem::ResetEntity`):
// a part of a build matrix leaves it (`MatrixManager::DeleteElementWithDependencies`), a free-standing
// one loses its save row (`BuildSaveModule::RemoveData` with its `GameIdComponent`'s id, else its
// `ConstantInstanceID`'s). A free-standing part with neither id is logged and no row is touched.
#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "Game/Core/ECS/Systems/DestroySystem.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

class BuildingSystem : public Patterns::ECS::AbstractSystem {
public:
    void Subscribe() override;
    void Unsubscribe() override;
    void EntityLiquidate(DestroySystem::ResetEntity& e);
};

ENGINE_TYPE(BuildingSystem, "Game.Core.Development.Systems.BuildingSystem").Base<Patterns::ECS::AbstractSystem>();

}  // namespace Game::Core::Development::Systems
