#pragma once
// Boat travel's hub on the map scene: for now only the selection the map hands over.
//
// - `SetIslandData(island, point)`: stores the selected island (none clears it) and the selected
//   world point.
// - `Info()`: the selected island, or none (a handle: an island destroyed since reads as none).
// - `IsActive()`: whether the island panel is shown; there is no panel yet, so false.
#include "CommonCode/Patterns/Modularity/ComponentsManager.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Game::GlobalMap {

class IslandInfo;

class PathManager : public Patterns::Modularity::ComponentsManager {
public:
    using ComponentsManager::Initialize;

    void SetIslandData(IslandInfo* island, const Engine::Vector3& point);
    IslandInfo* Info() const;
    const Engine::Vector3& HitPoint() const { return _hitPoint; }
    bool IsActive() const { return false; }

private:
    Engine::Ref<IslandInfo> _info;
    Engine::Vector3 _hitPoint;
};

}  // namespace Game::GlobalMap
