/*
 * Streams island scenes around a tracked transform. A spawn runs FirstLoad, which sorts the table
 * rows into ScenesInLoad and _scenesToRemove and sets the transform that OnFrame follows; OnFrame
 * then calls Reevaluate after enough movement and ProcessRemoval on each frame. A load is tracked
 * twice until the engine's SceneLoaded comes back: by island in ScenesInLoad, which blocks
 * re-evaluation, and by lower-case name in requested_, which blocks a second request. A change to
 * ScenesInLoad must be followed by SetToLoadCount, since the loading signal is derived from its
 * size.
 */
#include "Systems/SeamlessWorld/LocationManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Architecture/Common/TypeNames.h"
#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Packages/SceneLoader/LoadSceneRequest.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/PlayerSpawn/PlayerSpawnController.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"
#include "engine/types/TypeRegistry.h"

namespace Systems::Seamless_World {

namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

ENGINE_TYPE(LocationManager, "Systems.Seamless_World.LocationManager").Base<Engine::Component>();

// The static lives in the function, so it is created on first use and shared by all managers;
// listeners can subscribe before one exists.
Engine::Event<bool>& LocationManager::OnLoadingStateChanged() {
    static Engine::Event<bool> event;
    return event;
}

Engine::Event<const std::string&>& LocationManager::OnSceneLoaded() {
    static Engine::Event<const std::string&> event;
    return event;
}

Engine::Event<const std::string&>& LocationManager::OnSceneUnloaded() {
    static Engine::Event<const std::string&> event;
    return event;
}

void LocationManager::SetToLoadCount(int value) {
    if (value == _toLoadCount) return;
    // Going from 2 to 1 raises true again and 1 to 0 raises false; a handler that reads
    // ToLoadCount() still gets the old count.
    OnLoadingStateChanged().Raise(value != 0);
    _toLoadCount = value;
}

Engine::Vector3 LocationManager::Ground(Engine::Vector3 position) {
    position.y = 0.0f;
    return position;
}

// With IslandRoot (2, 0, 3), segmentScale 100 and x() 75, the corner is (200, 0, 300) and the
// centre (237.5, 0, 337.5).
Engine::Vector3 LocationManager::IslandCenter(const SeamlessWorld& island) const {
    const float half = static_cast<float>(island.x()) / 2.0f;
    return island.IslandRoot * segmentScale + Engine::Vector3(half, 0.0f, half);
}

float LocationManager::Distance(const SeamlessWorld& island) const {
    return (_oldPos - IslandCenter(island)).Magnitude();
}

bool LocationManager::IsSceneLoaded(const std::string& name) {
    return Engine::SceneManager::HasCurrent() && Engine::SceneManager::Current().IsLoaded(name);
}

Engine::Component* LocationManager::FindBundlesLoader() {
    if (!Engine::Runtime::HasCurrent()) return nullptr;
    for (Engine::Component* component : Engine::Runtime::Current().FindObjectsOfType<Engine::Component>())
        if (Architecture::FullTypeName(typeid(*component)) == BundlesLoaderType) return component;
    return nullptr;
}

void LocationManager::ReadSegments() {
    segments.clear();
    try {
        auto db = Game::DataBase::DataBaseManager::BalanceDataBase();
        if (!db) {
            Engine::Debug::LogError("[LocationManager] No design database: no islands to stream", this);
            return;
        }
        if (auto table = db->Table<SeamlessWorld>())
            for (const auto& row : *table)
                if (row) segments.push_back(row);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[LocationManager] The island table cannot be read: ") + e.what(), this);
        // Rows read before the failure are dropped too, so the table counts either whole or not at
        // all.
        segments.clear();
    }
}

void LocationManager::OnEnable() {
    // The rows come before the subscriptions, because a spawn handled with empty segments would
    // find nothing to load.
    ReadSegments();
    spawnToken_ =
        Game::PlayerSpawn::PlayerSpawnController::OnPlayerSpawned().Add(this, &LocationManager::PlayerSpawned);
    if (Engine::SceneManager::HasCurrent())
        loadedToken_ = Engine::SceneManager::Current().SceneLoaded.Add(this, &LocationManager::SceneLoaded);
}

void LocationManager::OnDisable() {
    Game::PlayerSpawn::PlayerSpawnController::OnPlayerSpawned().Remove(spawnToken_);
    if (Engine::SceneManager::HasCurrent()) Engine::SceneManager::Current().SceneLoaded.Remove(loadedToken_);
}

void LocationManager::PlayerSpawned(Patterns::ECS::GameEntity* /*player*/) { FirstLoad(); }

void LocationManager::FirstLoad() {
    Engine::Transform* body = Game::Player::PlayerObject::Body();
    if (!body) return;
    _oldPos = Ground(body->Position());
    for (const Island& island : segments) {
        // With radius 250 and x() 100, an island at exactly 350 metres is still near. Loaded
        // islands are added here too; LoadScenes takes them out again.
        if (Distance(*island) <= _visibilityRadius + static_cast<float>(island->x())) {
            // Once per island: a respawn while it still loads must not request its scene again.
            if (std::find(ScenesInLoad.begin(), ScenesInLoad.end(), island) == ScenesInLoad.end())
                ScenesInLoad.push_back(island);
        } else {
            _scenesToRemove.push_back(island->SceneName);
        }
    }
    const int found = static_cast<int>(ScenesInLoad.size());
    Engine::Debug::Log("[LoadcionManager] " + std::to_string(found) + " ISLADS FOUND TO LOAD", this);
    // The count is set once the loaded islands have left the list, so a respawn among loaded islands
    // does not hold the character for an instant.
    if (found > 0) LoadScenes(ScenesInLoad);
    SetToLoadCount(static_cast<int>(ScenesInLoad.size()));
    player = body;
}

// The list is a copy because callers pass ScenesInLoad itself and the loop erases from it, which
// would invalidate a loop over the member.
void LocationManager::LoadScenes(std::vector<Island> islands) {
    for (const Island& island : islands) {
        if (IsSceneLoaded(island->SceneName)) {
            auto it = std::find(ScenesInLoad.begin(), ScenesInLoad.end(), island);
            if (it != ScenesInLoad.end()) ScenesInLoad.erase(it);
            continue;
        }
        auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
        Engine::Component* loader = FindBundlesLoader();
        if (!root || !loader) {
            Engine::Debug::LogError("[LocationManager] SceneLoader " + (root ? root->ToString() : std::string()), this);
            Engine::Debug::LogError("[LocationManager] BundlesLoader " + (loader ? loader->ToString() : std::string()),
                                    this);
            continue;
        }
        const std::string key = Lower(island->SceneName);
        if (requested_.count(key)) continue;  // its load is on the way
        auto* bus = root->EventManager();
        if (!bus) {
            Engine::Debug::LogError("[LocationManager] No event bus: " + island->SceneName + " is not requested", this);
            continue;
        }
        // Recorded before the push: if the scene loaded during PushEvent, SceneLoaded would find
        // the key to erase, whereas adding it afterwards would leave a stale key that blocks later
        // requests.
        requested_.insert(key);
        bus->PushEvent(Packages::SceneLoader::LoadSceneRequest(island->SceneName, Engine::LoadSceneMode::Additive));
        SetToLoadCount(static_cast<int>(ScenesInLoad.size()));
    }
}

void LocationManager::Reevaluate() {
    Engine::Transform* tracked = Player();
    if (!tracked) return;  // nothing to measure from
    // Names left by FirstLoad were judged from an older position; dropping them keeps an island
    // that is near now from being unloaded.
    _scenesToRemove.clear();
    // A later FirstLoad measures with this radius too, so a respawn after a re-evaluation uses 200
    // and not the scene's setting.
    _visibilityRadius = ReevaluationRadius;
    _oldPos = Ground(tracked->Position());
    for (const Island& island : segments) {
        // With x() 100 the limit is 300 metres: 299 is near, while exactly 300 goes to the removal
        // list.
        if (Distance(*island) < ReevaluationRadius + static_cast<float>(island->x())) {
            if (!IsSceneLoaded(island->SceneName) &&
                std::find(ScenesInLoad.begin(), ScenesInLoad.end(), island) == ScenesInLoad.end())
                ScenesInLoad.push_back(island);
        } else {
            _scenesToRemove.push_back(island->SceneName);
        }
    }
    SetToLoadCount(static_cast<int>(ScenesInLoad.size()));
    LoadScenes(ScenesInLoad);
}

void LocationManager::ProcessRemoval() {
    // Moving the names out first keeps the loop apart from the member, so a handler of
    // OnSceneUnloaded can add names for the next frame.
    const std::vector<std::string> names = std::move(_scenesToRemove);
    _scenesToRemove.clear();
    for (const std::string& name : names) {
        if (!IsSceneLoaded(name)) continue;
        Engine::SceneManager::Current().UnloadSceneAsync(name);
        // Follows the start of the asynchronous unload, not its end.
        OnSceneUnloaded().Raise(name);
    }
}

void LocationManager::OnFrame() {
    Engine::Transform* tracked = Player();
    if (!tracked) return;
    const Engine::Vector3 position = Ground(tracked->Position());
    // With the default settings this means more than 100 metres. Skipping the check while loads
    // are pending leaves _oldPos as it is, so movement made meanwhile still counts once the list
    // is empty.
    if ((position - _oldPos).Magnitude() > changeStep * segmentScale && ScenesInLoad.empty()) Reevaluate();
    ProcessRemoval();
}

void LocationManager::SceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode /*mode*/) {
    const std::string key = Lower(scene.Name());
    requested_.erase(key);
    // Names are gathered first and raised after the erase, so handlers see a list without the
    // loaded island and cannot disturb the erase; ToLoadCount() still holds the old count then.
    std::vector<std::string> done;
    std::erase_if(ScenesInLoad, [&](const Island& island) {
        if (Lower(island->SceneName) != key) return false;
        done.push_back(island->SceneName);
        return true;
    });
    for (const std::string& name : done) OnSceneLoaded().Raise(name);
    SetToLoadCount(static_cast<int>(ScenesInLoad.size()));
}

}  // namespace Systems::Seamless_World
