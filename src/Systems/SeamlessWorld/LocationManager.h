#pragma once
// Island streaming: keeps the island scenes near the player loaded and the far ones unloaded. The
// islands are the rows of the design table "SeamlessWorld"; loads go to the scene loader as
// LoadSceneRequest on the bus, unloads straight to the engine's scene manager.
//
// Geometry: an island is a square of side x() metres whose corner is IslandRoot x segmentScale; its
// centre is that corner + (x/2, 0, x/2) and it is near when the straight-line distance from _oldPos
// (the player's position at height 0) to the centre is within the radius + x().
//
// - First load (every PlayerSpawnController::OnPlayerSpawned while a player exists): _oldPos from
//   the player's body; near islands (distance <= _visibilityRadius + x) join ScenesInLoad, the others'
//   names join _scenesToRemove; "[LoadcionManager] N ISLADS FOUND TO LOAD"; the islands are requested;
//   `player` becomes the body. An island already in ScenesInLoad is not added again.
// - Request: an island whose scene is loaded leaves ScenesInLoad; with no architecture root or no
//   bundle loader the errors "[LocationManager] SceneLoader <root>" and "[LocationManager]
//   BundlesLoader <loader>" and the island stays pending; otherwise one LoadSceneRequest per island
//   while its load is pending (a second request would load the scene twice).
// - Every frame once `player` is set: more than changeStep x segmentScale metres in the ground plane
//   from _oldPos while nothing is pending re-evaluates with radius 200 (strictly less than 200 + x is
//   near; loaded near islands are skipped); then every listed name whose scene is loaded is unloaded
//   (OnSceneUnloaded) and the list is emptied.
// - The engine's SceneLoaded: every pending island of that name (ignoring case) raises OnSceneLoaded
//   and leaves ScenesInLoad.
// - ToLoadCount is set after every change of ScenesInLoad; a change raises OnLoadingStateChanged(count
//   != 0) before it is stored. The player holds its character while the signal says true.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "Systems/SeamlessWorld/SeamlessWorld.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/scenes/SceneOperation.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"

namespace Patterns::ECS {
class GameEntity;
}

namespace Systems::Seamless_World {

class LocationManager : public Patterns::Portable::Singletons::SingletonMono<LocationManager> {
public:
    using Island = std::shared_ptr<SeamlessWorld>;

    static constexpr float ReevaluationRadius = 200.0f;
    // The registered name of the bundle loader, found by the type registry (it sits above this layer).
    static constexpr const char* BundlesLoaderType = "Patterns.Loaders.BundlesLoader";

    static Engine::Event<bool>& OnLoadingStateChanged();
    static Engine::Event<const std::string&>& OnSceneLoaded();
    static Engine::Event<const std::string&>& OnSceneUnloaded();

    // Scene settings.
    float segmentScale = 100.0f;
    float changeStep = 1.0f;
    float _visibilityRadius = 250.0f;

    Engine::Ref<Engine::Transform> player;
    std::vector<Island> segments;
    Engine::Vector3 _oldPos;
    std::vector<std::string> _scenesToRemove;
    int _toLoadCount = 0;
    std::vector<Island> ScenesInLoad;

    // The tracked transform; the new-game intro sets its own character here.
    Engine::Transform* Player() const { return player.Get(); }
    void SetPlayer(Engine::Transform* value) { player = value; }

    int ToLoadCount() const { return _toLoadCount; }
    void SetToLoadCount(int value);

    Engine::Vector3 IslandCenter(const SeamlessWorld& island) const;
    float Distance(const SeamlessWorld& island) const;

    void FirstLoad();
    void Reevaluate();
    void LoadScenes(std::vector<Island> islands);
    void ProcessRemoval();

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void PlayerSpawned(Patterns::ECS::GameEntity* player);
    void SceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);
    void ReadSegments();
    static bool IsSceneLoaded(const std::string& name);
    static Engine::Component* FindBundlesLoader();
    static Engine::Vector3 Ground(Engine::Vector3 position);

    // Names (lower case) of the islands whose LoadSceneRequest was pushed and whose scene has not loaded.
    std::set<std::string> requested_;
    Engine::EventToken spawnToken_, loadedToken_;
};

}  // namespace Systems::Seamless_World
