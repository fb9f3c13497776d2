/*
 * Brings the number of pooled copies in the zone to Count, spawning what is lacking and returning
 * the surplus. The panel is given the templates at start, and later sets PrefabName and Count
 * before it calls Respawn.
 */
#include "CommonCode/Tools/Development/GPUSpawner.h"

#include <algorithm>

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Tools/Development/GPUSpawnerUIContoller.h"
#include "Systems/SoundSystem/GameZone.h"
#include "engine/math/Quaternion.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Development {

ENGINE_TYPE(GPUSpawner, "Tools.Development.GPUSpawner").Base<Engine::Component>();

void GPUSpawner::OnStart() {
    if (auto* ui = _UiContoller.Get()) ui->InitializeDropDown(_possiblePrefabs);
}

void GPUSpawner::Respawn() {
    Engine::SceneObject* chosen = nullptr;
    for (const auto& prefab : _possiblePrefabs)
        if (prefab && prefab->Name() == PrefabName) {
            chosen = prefab.Get();
            break;
        }
    auto* pool = Patterns::Pool::SmartPool::Instance();
    auto* zone = _spawnZone.Get();
    // Two limits apply: with Count 5 and 3 copies listed, two successful spawns end the loop,
    // while failing spawns end it after 5 attempts.
    for (int attempt = 0; attempt < Count && static_cast<int>(_spawned.size()) < Count; ++attempt) {
        const Engine::Vector3 at = zone ? zone->GetRandomPosition() : Engine::Vector3();
        if (Engine::SceneObject* copy = pool ? pool->Spawn(chosen, at, Engine::Quaternion::Identity()) : nullptr)
            _spawned.emplace_back(copy);
    }
    // A negative Count is raised to 0 before the cast, which would otherwise give a huge index and
    // skip the clean-up. With Count 2 and 5 listed, places 2, 3 and 4 are emptied.
    for (std::size_t i = static_cast<std::size_t>(std::max(Count, 0)); i < _spawned.size(); ++i) {
        if (pool && _spawned[i]) pool->Despawn(_spawned[i].Get());
        _spawned[i] = nullptr;
    }
    // Places are only nulled in the loop above, so its indices stay valid; they are removed
    // together here, along with references that were already empty.
    std::erase_if(_spawned, [](const Engine::Ref<Engine::SceneObject>& s) { return !s; });
}

}  // namespace Tools::Development
