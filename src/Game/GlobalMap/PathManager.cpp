#include "Game/GlobalMap/PathManager.h"

#include "Game/GlobalMap/IslandInfo.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {

IslandInfo* PathManager::Info() const { return _info.Get(); }

void PathManager::SetIslandData(IslandInfo* island, const Engine::Vector3& point) {
    _info = island;
    _hitPoint = point;
}

ENGINE_TYPE(PathManager, "Game.GlobalMap.PathManager").Base<Patterns::Modularity::ComponentsManager>();

}  // namespace Game::GlobalMap
