// The scene loader over real engine scenes: switching, status and progress, the bus request, the
// shortcuts, the loading screen, and the two mended faults (failed loads end, no scene loads twice).
#include <gtest/gtest.h>

#include <algorithm>

#include "Architecture/Common/Exceptions.h"
#include "Architecture/Core/View/UIManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Packages/SceneLoader/LoadSceneRequest.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderExtension.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderUIController.h"
#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "src/SceneFlow/SceneFlowTestSupport.h"
#include "engine/routines/Routine.h"
#include "engine/scenes/Templates.h"

using namespace Packages::SceneLoader;
using SceneFlowTest::SceneFlowFixture;

namespace {
// Gives the position of the first message equal to the text, or the message count when there is
// none, so a missing line sorts behind all the found ones.
std::size_t IndexOfLog(const Testing::LogCapture& log, const std::string& text) {
    auto messages = log.Messages();
    for (std::size_t i = 0; i < messages.size(); ++i)
        if (messages[i].text == text) return i;
    return messages.size();
}
}  // namespace

// The request and the add line must be in the log before any frame has run. The loaded count is
// read one frame later.
TEST_F(SceneFlowFixture, CreationLoadsTheLoadingSceneAtOnceAndKeepsItIdle) {
    Loader();
    EXPECT_TRUE(log.Has("SceneLoader: LoadRequest"));
    EXPECT_TRUE(log.Has("[SceneLoader] -> Add  'SceneLoader'"));
    Frame();
    EXPECT_EQ(CountLoaded(Scenes::LOADING_SCENE), 1);
    EXPECT_FALSE(Loader()->IsActive());
}

// Starts from SceneLoader, MenuScene and Helper, and must end with SceneLoader, GameScene, HUD and
// Extra.
TEST_F(SceneFlowFixture, SwitchToGameSceneUnloadsPrimaryAndAdditiveAndLoadsTargetWithLinks) {
    Loader();
    Frame();
    Controller().SwitchScene(Scenes::MAIN_MENU);
    RunUntilIdle();
    // Helper is not in the fixture's scene sequence, so this puts an additive scene beside the
    // primary one for the switch to unload. MenuScene must stay active.
    root->EventManager()->PushEvent(LoadSceneRequest("Helper", Engine::LoadSceneMode::Additive));
    RunUntilIdle();
    ASSERT_EQ(CountLoaded("MenuScene"), 1);
    ASSERT_EQ(CountLoaded("Helper"), 1);
    EXPECT_EQ(scenes->GetActiveScene()->Name(), "MenuScene");
    // Both records are emptied so that the checks below see the switch alone. Otherwise
    // statuses.front() would come from an earlier load.
    statuses.clear();
    log.Clear();

    Controller().SwitchScene(Scenes::GAME_SCENE);
    // the target and its links start in the same frame, target first, test entries skipped
    std::size_t game = IndexOfLog(log, "[SceneManager] LoadSceneAsync GameScene");
    std::size_t hud = IndexOfLog(log, "[SceneManager] LoadSceneAsync HUD");
    std::size_t extra = IndexOfLog(log, "[SceneManager] LoadSceneAsync Extra");
    EXPECT_LT(game, hud);
    EXPECT_LT(hud, extra);
    // Needed besides the two order checks: if the Extra line were missing, its index would equal
    // the message count and still be greater than hud.
    EXPECT_LT(extra, log.Messages().size());
    EXPECT_FALSE(log.Has("TestOnly"));
    EXPECT_TRUE(log.Has("[SceneManager] UnloadSceneAsync MenuScene"));
    EXPECT_TRUE(log.Has("[SceneManager] UnloadSceneAsync Helper"));
    EXPECT_TRUE(Loader()->IsActive());
    RunUntilIdle();

    EXPECT_EQ(CountLoaded("SceneLoader"), 1);
    EXPECT_EQ(CountLoaded("MenuScene"), 0);
    EXPECT_EQ(CountLoaded("Helper"), 0);
    EXPECT_EQ(CountLoaded("GameScene"), 1);
    EXPECT_EQ(CountLoaded("HUD"), 1);
    EXPECT_EQ(CountLoaded("Extra"), 1);
    EXPECT_EQ(CountLoaded("TestOnly"), 0);
    EXPECT_EQ(scenes->GetActiveScene()->Name(), "GameScene");  // the primary, not a linked scene
    // status: true with every asynchronous request, false once the last load finished
    ASSERT_FALSE(statuses.empty());
    EXPECT_TRUE(statuses.front());
    EXPECT_FALSE(statuses.back());
    // Three scenes load here, yet a single false is expected: idle is reported when the last one
    // ends, not after each of them.
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), false), 1);
    EXPECT_FALSE(log.Has(Engine::LogLevel::Error, ""));
}

// The scene being unloaded has the same name as the one requested, so the duplicate check must not
// refuse it. A final count of 1 shows that it was neither lost nor doubled.
TEST_F(SceneFlowFixture, SwitchingBackToALoadedPrimaryReloadsIt) {
    Loader();
    Frame();
    Controller().SwitchScene(Scenes::GAME_SCENE);
    RunUntilIdle();
    Controller().SwitchScene(Scenes::GAME_SCENE);  // unloads it, then loads it again
    EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, "is already loading"));
    RunUntilIdle();
    EXPECT_EQ(CountLoaded("GameScene"), 1);
    EXPECT_EQ(CountLoaded("HUD"), 1);
    EXPECT_EQ(scenes->GetActiveScene()->Name(), "GameScene");
}

TEST_F(SceneFlowFixture, SwitchWithEmptyNameThrowsAndTouchesNothing) {
    Loader();
    Frame();
    // Creating the loader logs a LoadRequest line itself, so the log is emptied before checking
    // that the empty name produces none.
    log.Clear();
    // The inner catch checks the message and throws again; without the rethrow EXPECT_THROW would
    // see no exception and fail.
    EXPECT_THROW(
        try { Controller().SwitchScene(""); } catch (const Architecture::ArgumentException& e) {
            EXPECT_STREQ(e.what(), "[SceneLoader] NullReference | sceneName is NULL");
            throw;
        },
        Architecture::ArgumentException);
    EXPECT_FALSE(log.Has("SceneLoader: LoadRequest"));
}

TEST_F(SceneFlowFixture, BusRequestInSingleModeStillLoadsAdditively) {
    Loader();
    Frame();
    Controller().SwitchScene(Scenes::MAIN_MENU);
    RunUntilIdle();
    // If the Single mode were honoured, MenuScene and SceneLoader would be unloaded. The counts
    // below show that both survive.
    root->EventManager()->PushEvent(LoadSceneRequest("Helper", Engine::LoadSceneMode::Single));
    RunUntilIdle();
    EXPECT_EQ(CountLoaded("Helper"), 1);
    EXPECT_EQ(CountLoaded("MenuScene"), 1);
    EXPECT_EQ(CountLoaded("SceneLoader"), 1);
    EXPECT_EQ(scenes->GetActiveScene()->Name(), "MenuScene");  // not a primary scene
}

// A failed load is logged, leaves the running set and ends the loading status.
TEST_F(SceneFlowFixture, FailedLoadsEndAndReportIdle) {
    struct Case {
        const char* scene;
        const char* error;
    };
    // Nowhere was never added to the scene manager, while Boom is known and fails as it is built,
    // so the rows cover two different ways to fail.
    for (Case c : {Case{"Nowhere", "[SceneLoader] Scene 'Nowhere' failed to load"},
                   Case{"Boom", "[SceneLoader] Scene 'Boom' failed to load"}}) {
        SCOPED_TRACE(c.scene);
        // Both rows share one fixture. The second starts with the loader and MenuScene left by the
        // first, which is why statuses is cleared before the switch.
        Loader();
        Frame();
        statuses.clear();
        Controller().SwitchScene(c.scene);
        RunUntilIdle();
        EXPECT_FALSE(Loader()->IsActive());
        // A failed load that stayed in the running set would show up here as a count above zero.
        EXPECT_EQ(Loader()->LoadingQuery()->RunningCount(), 0u);
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, c.error)) << log.Dump();
        ASSERT_FALSE(statuses.empty());
        EXPECT_FALSE(statuses.back());
        // the loader goes on working afterwards
        Controller().SwitchScene(Scenes::MAIN_MENU);
        RunUntilIdle();
        EXPECT_EQ(CountLoaded("MenuScene"), 1);
        EXPECT_FALSE(Loader()->IsActive());
    }
}

// A second request for a scene that is loading or loaded is refused with a warning.
TEST_F(SceneFlowFixture, SecondRequestForALoadingOrLoadedSceneIsRefused) {
    Loader();
    Frame();
    // This starts GameScene, HUD and Extra together. No frame runs before the next two requests,
    // so they meet scenes that are still loading.
    Controller().SwitchScene(Scenes::GAME_SCENE);
    root->EventManager()->PushEvent(LoadSceneRequest("GameScene", Engine::LoadSceneMode::Additive));
    // HUD is requested through the shortcut and GameScene over the bus, so the refusal is checked
    // on both paths.
    SceneLoaderExtension::LoadScene(Loader(), "HUD", Engine::LoadSceneMode::Additive, false, true);
    EXPECT_EQ(log.Count("[SceneManager] LoadSceneAsync GameScene"), 1);
    EXPECT_EQ(log.Count("[SceneManager] LoadSceneAsync HUD"), 1);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "Scene GameScene is already loading"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "Scene HUD is already loading"));
    RunUntilIdle();
    log.Clear();
    // HUD has finished loading by now, which covers the loaded case. It gets the same warning
    // text, and the emptied log proves that the warning is new.
    root->EventManager()->PushEvent(LoadSceneRequest("HUD", Engine::LoadSceneMode::Additive));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "Scene HUD is already loading"));
    RunUntilIdle();
    EXPECT_EQ(CountLoaded("GameScene"), 1);
    EXPECT_EQ(CountLoaded("HUD"), 1);
    EXPECT_FALSE(Loader()->IsActive());
    // the loading scene, loaded immediately, is not loaded twice by a request in the same frame either
    EXPECT_EQ(CountLoaded("SceneLoader"), 1);
}

// The shortcut does not log a LoadRequest and raises no true status, but the end of its load still
// raises false. That leaves exactly one entry in statuses.
TEST_F(SceneFlowFixture, ShortcutLoadsRaiseNoStartStatusButEndWithIdle) {
    Loader();
    Frame();
    statuses.clear();
    log.Clear();
    SceneLoaderExtension::LoadSceneAsync(Loader(), "Helper", Engine::LoadSceneMode::Additive);
    EXPECT_FALSE(log.Has("SceneLoader: LoadRequest"));
    EXPECT_TRUE(statuses.empty());
    RunUntilIdle();
    EXPECT_EQ(CountLoaded("Helper"), 1);
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_FALSE(statuses.back());

    // A duplicate, an empty name and a null model are reported in the log and raise no exception,
    // unlike SwitchScene, which throws on an empty name.
    log.Clear();
    SceneLoaderExtension::LoadSceneAsync(Loader(), "Helper", Engine::LoadSceneMode::Additive);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "Scene Helper is already loading"));
    SceneLoaderExtension::LoadSceneAsync(Loader(), "", Engine::LoadSceneMode::Additive);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "sceneName == null"));
    SceneLoaderExtension::LoadScene(nullptr, "Helper", Engine::LoadSceneMode::Additive, false, false);
    EXPECT_TRUE(log.Has("SceneLoad model == null"));
}

// The scene is loaded before the routine starts, so nothing is left to wait for. Even so, the
// callback must come in the next frame and not inside StartRoutine, and the three further frames
// must not repeat it.
TEST_F(SceneFlowFixture, LoadingAsyncCallsBackAfterOneFrameNotAtOnce) {
    Loader();
    Frame();
    ASSERT_TRUE(scenes->IsLoaded("SceneLoader"));
    int calls = 0;
    Engine::StartRoutine(root, SceneLoaderExtension::LoadingAsync("SceneLoader", [&] { ++calls; }));
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
    Frames(3);
    EXPECT_EQ(calls, 1);
}

// The routine starts before anyone has asked for MenuScene, so it has to keep waiting across
// frames instead of giving up.
TEST_F(SceneFlowFixture, LoadingAsyncWaitsForTheScene) {
    Loader();
    Frame();
    int calls = 0;
    Engine::StartRoutine(root, SceneLoaderExtension::LoadingAsync("MenuScene", [&] { ++calls; }));
    Frames(3);
    EXPECT_EQ(calls, 0);
    Controller().SwitchScene(Scenes::MAIN_MENU);
    RunUntilIdle();
    // The routine advances by frames, so it gets one more turn after the load has ended.
    Frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneFlowFixture, LoadingScreenFollowsStatusAndProgress) {
    Loader();
    Frame();
    Controller().SwitchScene(Scenes::GAME_SCENE);
    // built while the switch runs: shown at once
    auto* host = Engine::SceneObject::Create("LoaderUI");
    auto* ui = host->AddComponent<SceneLoaderUIController>();
    ui->Reset();
    // The panel and the bar are assigned by hand before the view is initialized and enabled,
    // because enabling it during a switch must already show the panel.
    ui->_panel = Engine::CreateChild(*host, "Panel");
    ui->_progressBar = Engine::CreateChild(*ui->_panel, "Slider")->AddComponent<Engine::Slider>();
    root->UIManager()->InitializeView(ui);
    // subscriptions follow the enabled state: cycle it once now that the controller is injected
    host->SetActive(false);
    host->SetActive(true);
    EXPECT_TRUE(ui->_panel->ActiveSelf());
    RunUntilIdle();
    // At least one value strictly between 0 and 1 is required, so a progress that jumps straight
    // from start to end would fail.
    EXPECT_TRUE(std::any_of(progresses.begin(), progresses.end(), [](float p) { return p > 0.0f && p < 1.0f; }));
    EXPECT_FALSE(ui->_panel->ActiveSelf());
    // The bar must stop on the last value the controller raised, which ties the view to the same
    // event the fixture records.
    EXPECT_FLOAT_EQ(ui->_progressBar->Value(), progresses.back());
}
