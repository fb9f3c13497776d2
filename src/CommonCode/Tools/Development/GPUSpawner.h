#pragma once
// Fills a zone with `Count` copies of one chosen template (from the object pool), to load the
// renderer with many instances of one mesh. A scene singleton; its panel picks the template and the
// count.
// Respawn(): the template is the first of _possiblePrefabs named PrefabName; copies are added at
// random points of _spawnZone until Count are listed, making at most Count attempts (with no such
// template each attempt is refused by the pool with its error, so this ends); then every copy at a
// place of Count or beyond goes back to the pool, and empty places are dropped. Copies made earlier
// from another template stay while they are within Count.
#include <string>
#include <vector>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Systems::SoundSystem {
class GameZone;
}

namespace Tools::Development {

class GPUSpawnerUIContoller;

class GPUSpawner : public Patterns::Portable::Singletons::SingletonMono<GPUSpawner> {
public:
    Engine::Ref<GPUSpawnerUIContoller> _UiContoller;
    Engine::Ref<Systems::SoundSystem::GameZone> _spawnZone;
    std::vector<Engine::Ref<Engine::SceneObject>> _possiblePrefabs;
    std::vector<Engine::Ref<Engine::SceneObject>> _spawned;
    std::string PrefabName;
    int Count = 0;

    void OnStart() override;
    void Respawn();
};

}  // namespace Tools::Development
