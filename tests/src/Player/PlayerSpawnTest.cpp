// The player spawn: where the player appears for each kind of stored pose, the intro of a new game,
// the loading reports, the copy's name and scene, and the pose kept on save.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CommonCode/Packages/SceneLoader/LoadSceneRequest.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderController.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderModel.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Character/Player/HumanoidMetrics.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "PlayerFixture.h"
#include "engine/core/Scene.h"

using namespace PlayerTests;
using Game::Cutscene::Cutscene::Custom::NewGameCutscene;
using Game::DataBase::DataBaseManager;
using Packages::SceneLoader::LoadSceneRequest;

namespace {

// The tests read and write the pose record in its stored JSON text under this key, so both the key
// and the layout of the text are checked.
constexpr const char* kRecordKey = "Game.PlayerSpawn.PlayerSpawnData";

// Collects the scene name of each load request raised through the event manager, so a test can
// tell which scenes were asked for and how often.
struct SceneRequests {
    std::vector<std::string> scenes;
    void On(LoadSceneRequest& request) { scenes.push_back(request.sceneName); }
};

// A load that never ends until the test says so.
struct HeldOperation : Packages::SceneLoader::IAsyncOperation {
    // The test flips this by hand. Until then the loader sees an operation stuck at half progress,
    // which keeps it in its loading state for as long as the test needs.
    bool done = false;
    bool IsDone() const override { return done; }
    float Progress() const override { return done ? 1.0f : 0.5f; }
    int Priority() const override { return 0; }
};
// Hands out operations that stay open and keeps them by scene name, so each load can be ended
// separately.
struct HeldLoads : Packages::SceneLoader::ILoadingBehaviour {
    std::map<std::string, std::shared_ptr<HeldOperation>> ops;
    std::shared_ptr<Packages::SceneLoader::IAsyncOperation> CreateOperation(
        const Packages::SceneLoader::SceneLoadingRequestData& r) override {
        // The assignment stores the operation and returns the same one, so the loader and the test
        // share it. A second request for the same scene would replace the entry, and the test
        // could no longer end the first.
        return ops[r.sceneName] = std::make_shared<HeldOperation>();
    }
    void LoadScene(const Packages::SceneLoader::SceneLoadingRequestData&) override {}
    std::shared_ptr<Packages::SceneLoader::IAsyncOperation> UnloadSceneAsync(const std::string&) override {
        return nullptr;
    }
};

// The helpers go straight to the slot database, past the spawn model, so the tests see the raw
// strings that are kept there.
class PlayerSpawnTest : public PlayerFixture {
protected:
    static void Store(const char* key, const std::string& value) {
        DataBaseManager::DataBasePrefs()->WriteKey<std::string>(key, value);
    }
    // The marker for a missing key keeps it apart from a key that holds an empty string.
    static std::string Stored(const char* key) {
        auto prefs = DataBaseManager::DataBasePrefs();
        return prefs->HasKey(key) ? prefs->GetKey<std::string>(key) : "<none>";
    }
    static Engine::Vector3 StoredPosition() {
        Engine::Vector3 p;
        std::sscanf(Stored(kRecordKey).c_str(), "{\"PlayerPosition\":{\"x\":%f,\"y\":%f,\"z\":%f}", &p.x, &p.y, &p.z);
        return p;
    }
};

TEST_F(PlayerSpawnTest, ThePlayerAppearsAtTheStoredPoseOrWhereTheOldSavesSayOrAtTheSpawnPoint) {
    struct Case {
        const char* name;
        // An empty optional means the key is absent, while an optional with "" stores an empty
        // string. The row "an empty old rotation" depends on that difference: its position counts
        // and its yaw is 0.
        std::optional<std::string> record, legacyPosition, legacyRotation;
        Engine::Vector3 position;
        float yaw;
    };
    const std::vector<Case> cases = {
        {"nothing stored", {}, {}, {}, {3, 0, 4}, 0},
        {"a pose",
         R"({"PlayerPosition":{"x":7,"y":1,"z":-2},"PlayerRotation":{"x":0,"y":90,"z":0}})",
         {},
         {},
         {7, 1, -2},
         90},
        {"only a rotation: a real pose at the origin, the old keys ignored",
         R"({"PlayerPosition":{"x":0,"y":0,"z":0},"PlayerRotation":{"x":0,"y":45,"z":0}})",
         "(10.5, 2, 3)",
         "(0, 10, 0)",
         {0, 0, 0},
         45},
        {"an old position", {}, "(10.5, 2, 3)", {}, {10.5f, 2, 3}, 0},
        {"an old pose", {}, "(10.5, 2, 3)", "(0, 30, 0)", {10.5f, 2, 3}, 30},
        {"an empty old rotation", {}, "(1, 2, 3)", "", {1, 2, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto prefs = DataBaseManager::DataBasePrefs();
        // All rows share one database, so a key left by the row before would decide the pose of
        // the next one.
        for (const char* key : {kRecordKey, "PlayerPosition", "PlayerRotation"}) prefs->DeleteKey(key);
        if (c.record) Store(kRecordKey, *c.record);
        if (c.legacyPosition) Store("PlayerPosition", *c.legacyPosition);
        if (c.legacyRotation) Store("PlayerRotation", *c.legacyRotation);

        // No stored pose in the table uses this point, so a player standing at (3, 0, 4) can only
        // have come from the spawn point.
        PlaceSpawn({3, 0, 4});
        PlayerObject* player = SpawnPlayer();
        ASSERT_NE(player, nullptr);
        const Engine::Vector3 at = player->GetTransform().Position();
        EXPECT_NEAR(at.x, c.position.x, 1e-4f);
        EXPECT_NEAR(at.y, c.position.y, 1e-4f);
        EXPECT_NEAR(at.z, c.position.z, 1e-4f);
        EXPECT_NEAR(player->GetTransform().EulerAngles().y, c.yaw, 1e-3f);
        // The old keys are read, never written or deleted.
        if (c.legacyPosition) {
            EXPECT_EQ(Stored("PlayerPosition"), *c.legacyPosition);
        }

        // The player and the spawn point both go before the next row, which places its own. They
        // are destroyed at once because no frame runs between rows.
        runtime->DestroyImmediate(player->Owner());
        runtime->DestroyImmediate(spawn->Owner());
    }
}

// Walks one session through the reports in order: intro requested, still loading, a second load
// open, all loads ended, and one report too many. Each step relies on the state left by the one
// before.
TEST_F(PlayerSpawnTest, TheLoadingReportsCreateOnePlayerOnceLoadingHasEnded) {
    auto requests = std::make_shared<SceneRequests>();
    root->EventManager()->SubscribeTo(requests, &SceneRequests::On);
    auto behaviour = std::make_shared<HeldLoads>();
    auto loader = std::make_shared<Packages::SceneLoader::SceneLoaderModel>(behaviour);
    root->ModelManager()->AddModel(loader);
    Frame();
    PlaceSpawn();
    // Raising this event by hand stands for the loader's report: true while loading goes on, false
    // when it has ended.
    auto& status = loader->Controller()->OnLoadingStatus;

    // A new game: the intro is loaded in place of the player.
    status.Raise(false);
    EXPECT_EQ(requests->scenes, std::vector<std::string>{"NewGameCutscene"});
    EXPECT_FALSE(PlayerObject::HasInstance());

    // With the intro marked as done, the reports that follow are about the player and no longer
    // about the intro scene.
    NewGameCutscene::SetIsDone(true);
    status.Raise(true);  // still loading
    EXPECT_FALSE(PlayerObject::HasInstance());
    // This load stays open in HeldLoads, so the loader is busy although the next report says that
    // loading has ended. The spawn must look at the loader as well as at the report.
    loader->LoadRequest({"Island", Engine::LoadSceneMode::Additive, true});
    status.Raise(false);  // another load is running
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "!Can Spawn"));
    EXPECT_FALSE(PlayerObject::HasInstance());

    // Both loads end (the intro's request went to the loader too); the last report creates the player.
    behaviour->ops["NewGameCutscene"]->done = true;
    // The map gives a null pointer for a scene that was never requested, so these lines also
    // depend on both requests having reached the loader.
    behaviour->ops["Island"]->done = true;
    // No report is raised by hand here. The loader needs frames to notice the finished operations
    // and then sends its own.
    Frames(3);
    ASSERT_TRUE(PlayerObject::HasInstance());
    EXPECT_EQ(spawn->Player(), PlayerObject::Instance());
    status.Raise(false);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "Person Exist"));
    EXPECT_EQ(runtime->FindObjectsOfType<PlayerObject>().size(), 1u);
    // Still the single intro request from the first report: none of the later ones asked for the
    // scene again.
    EXPECT_EQ(requests->scenes.size(), 1u);
}

TEST_F(PlayerSpawnTest, TheCopyIsNamedAsTheTemplateAndLivesInTheGameScene) {
    Engine::Scene* game = runtime->CreateScene("GameScene");
    Engine::Scene* other = runtime->CreateScene("Other");
    // The other scene is made active on purpose. A copy that simply went to the active scene would
    // fail the check for the game scene below.
    runtime->SetActiveScene(other);
    std::vector<Patterns::ECS::GameEntity*> spawned;
    PlayerSpawnController::OnPlayerSpawned().Add([&](Patterns::ECS::GameEntity* e) { spawned.push_back(e); });
    PlayerObject* player = SpawnPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Owner()->Name(), "Player");
    EXPECT_EQ(player->Owner()->GetScene(), game);
    EXPECT_EQ(spawned, std::vector<Patterns::ECS::GameEntity*>{player});

    // Spawn makes a player without changing Player(); without "GameScene" it stays in the active scene.
    runtime->UnloadScene(game);
    // The player lived in the unloaded scene and went with it, so the spawn no longer has one.
    EXPECT_EQ(spawn->Player(), nullptr);
    // Called directly, Spawn returns the new player to the caller only, which is why Player() is
    // still null at the end.
    PlayerObject* again = spawn->Spawn({1, 2, 3}, {0, 0, 0});
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Owner()->GetScene(), other);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "GameScene is not loaded"));
    EXPECT_EQ(spawn->Player(), nullptr);
}

TEST_F(PlayerSpawnTest, ASaveKeepsThePlayersPoseAndWithoutAPlayerTheStoredOne) {
    PlaceSpawn();
    // With neither a player nor an earlier pose the save writes no record at all, so a later load
    // still falls back to the spawn point.
    spawnModel->Serialize(1);  // no player yet
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "No player to take the pose of"));
    EXPECT_EQ(Stored(kRecordKey), "<none>");

    PlayerObject* player = SpawnPlayer();
    player->GetTransform().SetPosition({5, 1, 6});
    player->GetTransform().SetEulerAngles({0, 30, 0});
    spawnModel->Serialize(1);
    const Engine::Vector3 stored = StoredPosition();
    EXPECT_FLOAT_EQ(stored.x, 5);
    EXPECT_FLOAT_EQ(stored.y, 1);
    EXPECT_FLOAT_EQ(stored.z, 6);
    EXPECT_NE(Stored(kRecordKey).find(R"("PlayerRotation":{"x":)"), std::string::npos) << Stored(kRecordKey);
    EXPECT_NEAR(spawnModel->Data()->PlayerRotation.y, 30, 1e-3f);

    // With the player gone, the next save must keep the last known pose. An x of 5 shows that it
    // was neither reset nor replaced by the spawn point.
    runtime->DestroyImmediate(player->Owner());
    spawnModel->Serialize(1);
    EXPECT_FLOAT_EQ(StoredPosition().x, 5);
}

TEST_F(PlayerSpawnTest, TheIntroHandsOverToAPlayerWhereItsCharacterStood) {
    PlaceSpawn();
    Engine::SceneObject* character = Engine::SceneObject::Create("IntroCharacter");
    character->GetTransform().SetPosition({2, 0, -3});
    character->GetTransform().SetEulerAngles({0, -90, 0});
    auto* intro = Engine::SceneObject::Create("Cutscene")->AddComponent<NewGameCutscene>();
    // The character must be set before Complete, because the new player takes over its position
    // and rotation.
    intro->character = character;
    EXPECT_FALSE(NewGameCutscene::IsDone());
    intro->Complete();  // the hand-over at the intro's end
    EXPECT_TRUE(NewGameCutscene::IsDone());
    EXPECT_EQ(Stored(NewGameCutscene::TUTORIAL_KEY), "true");
    ASSERT_NE(spawn->Player(), nullptr);
    EXPECT_NEAR(spawn->Player()->GetTransform().Position().x, 2, 1e-4f);
    // The yaw of -90 set above comes back as -90 + 360 = 270.
    EXPECT_NEAR(spawnModel->Data()->PlayerRotation.y, 270, 1e-3f);  // Euler angles in 0..360
    // The character is looked up only after a frame, which leaves time for its removal to take
    // effect.
    Frame();
    EXPECT_EQ(runtime->FindObject("IntroCharacter"), nullptr);
    EXPECT_FLOAT_EQ(spawn->Player()->Metrics->Health().Value(), 600);
}

}  // namespace
