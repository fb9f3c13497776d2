// Island streaming over a scene stand-in: every LoadSceneRequest on the bus becomes an additive load
// of the engine's scene manager that takes a set number of frames, so a test sees islands pending,
// loading and loaded as the game does. The islands are the packaged rows of "SeamlessWorld".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AssetsManagement/BundlesLoader.h"
#include "AssetsManagement/InstanceLocation.h"
#include "AssetsManagement/LocationInstance.h"
#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Packages/SceneLoader/LoadSceneRequest.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/PlayerSpawn/PlayerSpawnController.h"
#include "Systems/SeamlessWorld/LocationManager.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/scenes/SceneManager.h"
#include "support/EngineFixture.h"

using Engine::Vector3;
using Systems::Seamless_World::LocationManager;
using Systems::Seamless_World::SeamlessWorld;

namespace {

// Creates no services or managers of its own. The fixture uses it for its event manager, on which
// the load requests arrive.
struct StandInRoot : Architecture::Core::AbstractArchitectureManager {
    void CreateServices() override {}
    void CreateManagers() override {}
};

// The scene loader's part: each request starts an additive load and is written down.
struct SceneStandIn : Engine::Component {
    std::vector<std::string> requests;
    // When false, requests are still written down but no scene starts loading, so a test can start
    // one itself.
    bool load = true;
    void Load(Packages::SceneLoader::LoadSceneRequest& request) {
        requests.push_back(request.sceneName);
        if (load) Engine::SceneManager::Current().LoadSceneAsync(request.sceneName, Engine::LoadSceneMode::Additive);
    }
};

class IslandStreaming : public Testing::EngineFixture {
protected:
    static constexpr int kLoadFrames = 3;

    // Without the bundles loader the manager has no way to send its requests; a derived fixture
    // uses this to test that case.
    explicit IslandStreaming(bool withBundlesLoader = true) : scenes(*runtime) {
        Engine::Paths::SetPersistentFolder(temp.Str());
        // The manager's islands come from this database, so it must be in the persistent folder
        // before the manager is created. ISLES_CONTENT_DIR has to be set, and copy_file throws if
        // the source is missing or the target already exists.
        std::filesystem::copy_file(std::string(std::getenv("ISLES_CONTENT_DIR")) + "/BalanceUltimate.db",
                                   temp.Str() + "/BalanceUltimate.db");
        // "Edge" serves the rows that tests build by hand, and "IslandNORTH" differs from
        // "IslandNorth" only in case.
        for (const char* name : {"IslandNorth", "IslandEast", "IslandSouth", "Edge", "IslandNORTH"})
            scenes.AddScene(name, [](Engine::Scene&) { Engine::SceneObject::Create("Ground"); });
        scenes.SetLoadFrames(kLoadFrames);
        {
            Engine::Runtime::Batch batch(*runtime);
            Engine::SceneObject* rootObject = Engine::SceneObject::Create("Root");
            root = rootObject->AddComponent<StandInRoot>();
            standIn = rootObject->AddComponent<SceneStandIn>();
            if (withBundlesLoader)
                Engine::SceneObject::Create("Bundles")->AddComponent<Patterns::Loaders::BundlesLoader>();
            body = Engine::SceneObject::Create("Player");
            body->AddComponent<Game::Player::PlayerObject>();
            manager = Engine::SceneObject::Create("World")->AddComponent<LocationManager>();
        }
        // Subscribed before any test can spawn the player, so the first request is not missed.
        root->EventManager()->SubscribeTo(standIn, &SceneStandIn::Load);
        // These events are static, so the tokens are kept for the destructor to remove the
        // listeners again.
        loadingToken =
            LocationManager::OnLoadingStateChanged().Add([this](bool loading) { signals.push_back(loading); });
        loadedToken = LocationManager::OnSceneLoaded().Add([this](const std::string& name) { loaded.push_back(name); });
        unloadedToken =
            LocationManager::OnSceneUnloaded().Add([this](const std::string& name) { unloaded.push_back(name); });
    }
    // The listeners capture this fixture. Left in place, they would be called by the next test's
    // manager after the fixture is gone.
    ~IslandStreaming() override {
        LocationManager::OnLoadingStateChanged().Remove(loadingToken);
        LocationManager::OnSceneLoaded().Remove(loadedToken);
        LocationManager::OnSceneUnloaded().Remove(unloadedToken);
        Engine::Paths::Reset();
    }

    // The position is set before the event is raised, because the manager measures its distances
    // to the islands in response to it.
    void Spawn(const Vector3& at) {
        body->GetTransform().SetPosition(at);
        Game::PlayerSpawn::PlayerSpawnController::OnPlayerSpawned().Raise(nullptr);
    }
    // Moves the player without a spawn event, so the manager can only notice it during the frame
    // that follows.
    void MoveTo(const Vector3& at) {
        body->GetTransform().SetPosition(at);
        Frame();
    }
    // Two frames more than a load takes, which leaves the manager time to see the finished scene
    // and report it.
    void LoadAll() { Frames(kLoadFrames + 2); }
    // Island scenes loaded in the engine, in load order.
    std::vector<std::string> Loaded() const {
        std::vector<std::string> names;
        // "Untitled" is left out because it is not an island.
        for (Engine::Scene* scene : scenes.LoadedScenes())
            if (scene->Name() != "Untitled") names.push_back(scene->Name());
        return names;
    }
    // Root and size are given as text in the form "x, y, z", for tests that need an island at a
    // chosen place.
    static std::shared_ptr<SeamlessWorld> Row(const char* scene, const char* root, const char* size) {
        auto row = std::make_shared<SeamlessWorld>();
        row->SceneName = scene;
        row->SetRoot(root);
        row->SetSize(size);
        return row;
    }

    // As a member of the derived class it is destroyed before the base fixture's runtime, on which
    // it was built.
    Engine::SceneManager scenes;
    StandInRoot* root = nullptr;
    SceneStandIn* standIn = nullptr;
    Engine::SceneObject* body = nullptr;
    LocationManager* manager = nullptr;
    // True when the character starts to be held for a load, false when it is released.
    std::vector<bool> signals;
    // Names as the manager announces them. Loaded() asks the engine instead, and the two can
    // differ in case.
    std::vector<std::string> loaded, unloaded;
    Engine::EventToken loadingToken, loadedToken, unloadedToken;
};

using Names = std::vector<std::string>;
using Signals = std::vector<bool>;

TEST_F(IslandStreaming, TheFirstLoadRequestsTheNearIslandAndHoldsTheCharacterUntilItLoads) {
    ASSERT_EQ(manager->segments.size(), 3u);
    // The distance to the centre is sqrt(75² + 375²) = 382.43, beyond the first load's radius of
    // 250. The island counts as near because its x size is added to that radius.
    EXPECT_NEAR(manager->Distance(*manager->segments[0]), 382.43f, 0.01f);  // IslandNorth, centre (75, 0, 375)
    Spawn({0, 0, 0});
    EXPECT_TRUE(log.Has("[LoadcionManager] 1 ISLADS FOUND TO LOAD")) << log.Dump();
    EXPECT_EQ(standIn->requests, Names{"IslandNorth"});
    EXPECT_EQ(manager->ToLoadCount(), 1);
    EXPECT_EQ(signals, Signals{true});
    // The far islands go onto the removal list at once, although they were never loaded.
    EXPECT_EQ(manager->_scenesToRemove, (Names{"IslandEast", "IslandSouth"}));
    EXPECT_EQ(manager->Player(), &body->GetTransform());

    LoadAll();
    EXPECT_EQ(Loaded(), Names{"IslandNorth"});
    EXPECT_EQ(loaded, Names{"IslandNorth"});
    EXPECT_EQ(signals, (Signals{true, false}));
    EXPECT_TRUE(manager->ScenesInLoad.empty());
    EXPECT_TRUE(manager->_scenesToRemove.empty());  // far islands that are not loaded: dropped
    EXPECT_TRUE(unloaded.empty());

    // Respawn where every near island is loaded: nothing is requested, nothing holds the character.
    Spawn({10, 5, 10});
    // Enough frames for a load to finish, so a wrongly repeated request would show up in the
    // lists.
    LoadAll();
    EXPECT_EQ(standIn->requests, Names{"IslandNorth"});
    EXPECT_EQ(signals, (Signals{true, false}));
    EXPECT_FALSE(log.Has(Engine::LogLevel::Error, "[LocationManager]")) << log.Dump();
}

// A respawn while the island still loads: one entry and one request, so its scene loads once.
TEST_F(IslandStreaming, ARespawnWhileAnIslandLoadsRequestsItOnce) {
    Spawn({0, 0, 0});
    // One frame of the three a load takes, so the second spawn meets an island that is still
    // pending.
    Frame();
    Spawn({0, 0, 0});
    EXPECT_EQ(manager->ScenesInLoad.size(), 1u);
    EXPECT_EQ(standIn->requests, Names{"IslandNorth"});
    EXPECT_EQ(manager->ToLoadCount(), 1);
    LoadAll();
    EXPECT_EQ(Loaded(), Names{"IslandNorth"});
    EXPECT_EQ(loaded, Names{"IslandNorth"});
    // A second spawn does not raise a second true, so the single false at the end releases the
    // character.
    EXPECT_EQ(signals, (Signals{true, false}));
}

// Movement in the ground plane beyond changeStep x segmentScale re-evaluates; height never counts,
// and nothing is re-evaluated while a load is pending.
TEST_F(IslandStreaming, OnlyMovementOfMoreThanAHundredMetresInTheGroundPlaneReevaluates) {
    struct Case {
        const char* what;
        Vector3 to;
        bool pending;
        bool reevaluates;
    };
    // The diagonal case moves only 71.5 on each axis but sqrt(2) x 71.5 = 101.1 in all, so it
    // shows that the distance counts and not a single axis.
    const Case cases[] = {
        {"99 m", {99, 0, 0}, false, false},
        {"101 m", {101, 0, 0}, false, true},
        {"101 m on the diagonal", {71.5f, 0, 71.5f}, false, true},
        {"500 m up", {0, 500, 0}, false, false},
        {"101 m while a load is pending", {101, 0, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One island out of reach keeps the spawn from starting a load, which would itself block
        // the re-evaluation.
        manager->segments = {Row("Edge", "40, 0, 40", "10, 10, 10")};  // far from everywhere here
        manager->ScenesInLoad.clear();
        // The radius serves as the sign of a re-evaluation, which lowers it to 200. It is put back
        // to 250 for each case so that an earlier one does not show through.
        manager->_visibilityRadius = 250.0f;
        Spawn({0, 0, 0});
        // Added after the spawn, so the spawn starts with nothing pending and only the move meets
        // the waiting island.
        if (c.pending) manager->ScenesInLoad.push_back(manager->segments[0]);
        MoveTo(c.to);
        EXPECT_EQ(manager->_visibilityRadius, c.reevaluates ? 200.0f : 250.0f);
        // A re-evaluation makes the new place the reference for the next step, with the height set
        // to 0. Otherwise the old reference at the origin stays, so small moves add up.
        EXPECT_EQ(manager->_oldPos, c.reevaluates ? Vector3(c.to.x, 0, c.to.z) : Vector3());
    }
}

// An island exactly at radius + x: near for the first load (<= 250 + x), far for a re-evaluation
// (< 200 + x), which unloads it.
TEST_F(IslandStreaming, AnIslandExactlyAtTheRadiusLoadsAtSpawnAndUnloadsAtTheNextReevaluation) {
    manager->segments = {Row("Edge", "-0.5, 0, 3", "100, 10, 100")};  // centre (0, 0, 350)
    // The centre is 350 away and the limit is 250 + 100 = 350, so the island is just included.
    Spawn({0, 0, 0});
    EXPECT_EQ(standIn->requests, Names{"Edge"});
    LoadAll();
    ASSERT_EQ(Loaded(), Names{"Edge"});
    // The move is about 461 m, enough to re-evaluate. The distance is now 300 and the limit 200 +
    // 100 = 300, which no longer counts as near because the comparison is strict.
    MoveTo({300, 0, 350});  // exactly 200 + 100 from the centre
    EXPECT_EQ(unloaded, Names{"Edge"});
    // The unload is announced in the frame of the move, while the engine is given one more frame
    // to drop the scene.
    Frame();
    EXPECT_TRUE(Loaded().empty());
    // Unloading adds no signal: the character is not held for it.
    EXPECT_EQ(signals, (Signals{true, false}));
}

TEST_F(IslandStreaming, ASceneNameDifferingOnlyInCaseCompletesTheIsland) {
    standIn->load = false;
    Spawn({0, 0, 0});
    scenes.LoadSceneAsync("IslandNORTH", Engine::LoadSceneMode::Additive);
    LoadAll();
    EXPECT_EQ(Loaded(), Names{"IslandNORTH"});
    // The manager announces the name from the island's row, not the engine's spelling.
    EXPECT_EQ(loaded, Names{"IslandNorth"});
    EXPECT_EQ(manager->ToLoadCount(), 0);
    EXPECT_EQ(signals, (Signals{true, false}));
}

class IslandStreamingWithoutBundles : public IslandStreaming {
protected:
    // The test framework creates fixtures without arguments, so leaving out the loader takes a
    // class of its own.
    IslandStreamingWithoutBundles() : IslandStreaming(false) {}
};

TEST_F(IslandStreamingWithoutBundles, WithoutTheBundleLoaderTheIslandStaysPendingAndHoldsTheCharacter) {
    Spawn({0, 0, 0});
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[LocationManager] SceneLoader ")) << log.Dump();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[LocationManager] BundlesLoader ")) << log.Dump();
    EXPECT_TRUE(standIn->requests.empty());
    // The island is counted as pending although no request went out, so nothing will ever finish
    // it and the hold stays.
    EXPECT_EQ(manager->ToLoadCount(), 1);
    EXPECT_EQ(signals, Signals{true});
    // 150 m is past the 100 m step and would re-evaluate if nothing were pending.
    MoveTo({150, 0, 0});
    LoadAll();
    EXPECT_EQ(manager->_visibilityRadius, 250.0f);  // no re-evaluation while it is pending
    EXPECT_EQ(signals, Signals{true});
}

class LocationMarkers : public Testing::EngineFixture {};

TEST_F(LocationMarkers, TheBoxCentreFollowsThePivotAndTheListHoldsEnabledMarkers) {
    auto list = std::make_shared<Patterns::Modularity::ScriptableModularSystem::SceneObjectList>();
    Engine::SceneObject* object = Engine::SceneObject::Create("Camp");
    object->GetTransform().SetPosition({10, 0, 20});
    auto* marker = object->AddComponent<AssetsManagement::LocationInstance>();
    marker->Bounds.extents = {4, 2, 6};
    marker->Pivot = {0, 0.5f, 1};
    marker->UpdateCenter();
    // On each axis the centre is position + (0.5 - pivot) x extent: x is 10 + 0.5 x 4 = 12, y is
    // 0, and z is 20 - 0.5 x 6 = 17.
    EXPECT_EQ(marker->Bounds.center, Vector3(12, 0, 17));
    // The extents reach to both sides of the centre. The first point is off by 3, 1 and 5, within
    // 4, 2 and 6; the second is off by 5 on x, more than 4.
    EXPECT_TRUE(marker->Contains({15, 1, 12}));
    EXPECT_FALSE(marker->Contains({17, 0, 17}));

    // Switched off first, so the marker gets its list before it is enabled for the first time;
    // enabling is what enters the object in the list.
    object->SetActive(false);
    object->AddComponent<AssetsManagement::InstanceLocation>()->InstanceLocations = list;
    EXPECT_TRUE(list->Modules().empty());
    object->SetActive(true);
    ASSERT_EQ(list->Modules().size(), 1u);
    EXPECT_EQ(list->Modules()[0].Get(), object);
    // Disabling takes the entry out again, so the list does not keep inactive markers.
    object->SetActive(false);
    EXPECT_TRUE(list->Modules().empty());
}

}  // namespace
