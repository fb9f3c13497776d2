/*
 * Keeps a fixed set of tiles under the followed transform by moving them instead of respawning
 * them. OnStart sizes the slot grid, OnFrame limits how often Check runs, Check works out a target
 * for each slot, and Move updates the slots whose target changed. All of them share
 * positionToSpawn, so before OnStart the passes simply loop over nothing.
 */
#include "Systems/Weather/WaterManager.h"

#include <limits>

#include "CommonCode/Patterns/Base.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Game {

ENGINE_TYPE(WaterManager, "Game.WaterManager").Base<Engine::Component>();

using Patterns::Pool::SmartPool;

// The lowest float plus CheckInterval is still far below any game time, so the first frame that
// has a FollowTransform runs Check without waiting.
WaterManager::WaterManager() : _timer(std::numeric_limits<float>::lowest()) {}

void WaterManager::OnStart() {
    // A zero scale gives count 0 instead of a division by zero. A negative count is clamped to 0
    // below, because cast to size_t it would become a huge size.
    const int count = scale != 0 ? raduis / scale : 0;
    positionToSpawn.assign(static_cast<std::size_t>(count > 0 ? count : 0),
                           std::vector<TileSlot>(static_cast<std::size_t>(count > 0 ? count : 0)));
}

void WaterManager::OnFrame() {
    if (!FollowTransform) return;
    const float now = Engine::Time::GameTime();
    if (now < _timer + CheckInterval) return;
    _timer = now;
    Check();
}

void WaterManager::Check() {
    // With raduis 200, scale 100 and a followed x of 130, snapped.x is 100 and half is 100, so
    // rows 0 and 1 target x = 0 and x = 100.
    const Engine::Vector3 snapped = Patterns::Base::Round(FollowTransform->Position(), static_cast<float>(scale));
    const int half = raduis / 2;
    for (std::size_t i = 0; i < positionToSpawn.size(); ++i)
        for (std::size_t j = 0; j < positionToSpawn[i].size(); ++j) {
            const Engine::Vector3 target(static_cast<float>(static_cast<int>(i) * scale) + snapped.x - half, 0.0f,
                                         static_cast<float>(static_cast<int>(j) * scale) + snapped.z - half);
            TileSlot& slot = positionToSpawn[i][j];
            if ((slot.vector - target).SqrMagnitude() >= 1e-10f) Move(slot, target);
        }
}

void WaterManager::Move(TileSlot& slot, const Engine::Vector3& target) {
    // Stored whether or not a prefab is set, so a slot without tiles is not tried again until its
    // target changes.
    slot.vector = target;
    if (!slot.go && WaterPrefab) slot.go = SmartPool::Instance()->Spawn(WaterPrefab.Get(), &GetTransform());
    if (!slot.ground && GroundPrefab) slot.ground = SmartPool::Instance()->Spawn(GroundPrefab.Get(), &GetTransform());
    if (Engine::SceneObject* ground = slot.ground.Get()) ground->GetTransform().SetPosition(target + spawnGroundOffset);
    if (Engine::SceneObject* water = slot.go.Get()) water->GetTransform().SetPosition(target);
}

void WaterManager::OnDisable() {
    SmartPool* pool = SmartPool::HasInstance() ? SmartPool::Instance() : nullptr;
    for (auto& row : positionToSpawn)
        for (TileSlot& slot : row) {
            if (pool) {
                if (slot.go) pool->Dispose(slot.go.Get());
                if (slot.ground) pool->Dispose(slot.ground.Get());
            }
            // Emptying the references is what lets a later Move take new tiles from the pool,
            // since it spawns only into empty ones.
            slot.go = nullptr;
            slot.ground = nullptr;
        }
}

int WaterManager::TileCount() const {
    int count = 0;
    for (const auto& row : positionToSpawn)
        for (const TileSlot& slot : row)
            if (slot.go) ++count;
    return count;
}

}  // namespace Game
