#pragma once
// Keeps a square grid of water tiles (and ground tiles below them) around a followed transform.
//
// - First frame: raduis / scale rows of raduis / scale empty slots (integer division).
// - Every frame, at most once per 0.3 s of game time and only with a FollowTransform: the followed
//   position snapped to the nearest multiple of `scale` (halves to even); slot (i, j) targets
//   (i x scale + snapped x - raduis / 2, 0, j x scale + snapped z - raduis / 2). A slot whose `vector`
//   differs from its target (squared distance 1e-10 or more) stores the target, takes its missing
//   tiles from the object pool as children of the manager (only for a template that is set), and
//   places the ground tile at target + spawnGroundOffset and the water tile at the target.
// - Disabled: every tile destroyed through the pool (when the pool exists) and the slots emptied;
//   they keep `vector`, so tiles return only once the target changes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Game {

class WaterManager : public Engine::Component {
public:
    static constexpr float CheckInterval = 0.3f;

    struct TileSlot {
        Engine::Vector3 vector;
        Engine::Ref<Engine::SceneObject> go;
        Engine::Ref<Engine::SceneObject> ground;
    };

    // Scene data.
    Engine::Ref<Engine::Transform> FollowTransform;
    Engine::Ref<Engine::SceneObject> WaterPrefab;
    Engine::Ref<Engine::SceneObject> GroundPrefab;
    Engine::Vector3 spawnGroundOffset;
    int raduis = 200;
    int scale = 100;

    std::vector<std::vector<TileSlot>> positionToSpawn;
    float _timer;

    WaterManager();

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    // The slots' water tiles that exist.
    int TileCount() const;

private:
    void Check();
    void Move(TileSlot& slot, const Engine::Vector3& target);
};

}  // namespace Game
