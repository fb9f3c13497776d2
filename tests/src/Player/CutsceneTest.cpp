// The cutscene framework: the sequencer's steps and the controller that loads the new-game intro.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonCode/Packages/SQLiteDatabase/DataBasePrefs.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Cutscene/CutsceneManager.h"
#include "Game/Cutscene/CutscenesController.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/scenes/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using Game::Cutscene::AbstractCutscene;
using Game::Cutscene::CutsceneManager;

// Every StepCutscene writes to this one list, and it outlives each test, so it has to be cleared
// before a sequence whose exact contents are compared.
std::vector<std::string> trace;

// A cutscene whose routine waits `frames` frames (0: it ends at its first step).
class StepCutscene : public AbstractCutscene {
public:
    std::string name;
    int frames = 0;
    void SetActive(bool) override {}
    // With `frames` 0 the loop never suspends, so both entries are pushed in the first step and
    // the routine is already over when its runner gets control back. With 2 it suspends twice
    // between "start" and "end".
    Engine::Routine MainCoroutine(void*) override {
        trace.push_back(name + " start");
        for (int i = 0; i < frames; ++i) co_await Engine::NextFrame{};
        trace.push_back(name + " end");
    }
};

class CutsceneTest : public Testing::EngineFixture {
protected:
    CutsceneTest() {
        trace.clear();
        // The persistent folder is a static setting, so the destructor has to reset it, or later
        // tests would keep pointing at this fixture's temporary folder.
        Engine::Paths::SetPersistentFolder(temp.Str());
    }
    ~CutsceneTest() override { Engine::Paths::Reset(); }
    StepCutscene* Add(Engine::SceneObject& host, const std::string& name, int frames) {
        auto* cutscene = host.AddComponent<StepCutscene>();
        cutscene->name = name;
        cutscene->frames = frames;
        return cutscene;
    }
};

}  // namespace

TEST_F(CutsceneTest, AnEmptyManagerEndsAtItsFirstStep) {
    auto* manager = Engine::SceneObject::Create("Cutscenes")->AddComponent<CutsceneManager>();
    EXPECT_FALSE(manager->MoveNext());
    manager->Reset();
    // No frame is run here: the routine must finish inside StartRoutine itself, so any wait in an
    // empty sequence would fail the check below.
    const Engine::RoutineHandle run = Engine::StartRoutine(manager, manager->MainCoroutine(nullptr));
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(CutsceneTest, TheSequencePlaysInComponentOrderAndAFirstStepEndEndsIt) {
    struct Case {
        const char* what;
        int firstFrames;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"each cutscene runs to its end, one after another", 2, {"A start", "A end", "B start", "B end"}},
        {"a first cutscene ending at its first step ends the sequence", 0, {"A start", "A end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trace.clear();
        Engine::SceneObject* host = Engine::SceneObject::Create("Cutscenes");
        Add(*host, "A", c.firstFrames);
        Add(*host, "B", 1);
        auto* manager = host->AddComponent<CutsceneManager>();
        // Initialize comes after the components have been added, because it collects those already
        // on the host: A, B and the manager itself, hence three.
        manager->Initialize();
        ASSERT_EQ(manager->Cutscenes.size(), 3u);  // the manager is one of its own cutscenes
        // Dropping the last entry removes the manager only because it was added last; a cutscene
        // added after it would be dropped in its place.
        manager->Cutscenes.pop_back();             // not played here: its own routine is the runner
        EXPECT_EQ(manager->index, -1);
        const Engine::RoutineHandle run = Engine::StartRoutine(manager, manager->MainCoroutine(nullptr));
        // The frame limit turns a sequence that never ends into a failed check instead of a hang.
        // The longest case waits three times, twice in A and once in B.
        for (int i = 0; i < 10 && run.IsRunning(); ++i) Frame();
        EXPECT_FALSE(run.IsRunning());
        EXPECT_EQ(trace, c.expected);
        EXPECT_THROW(manager->SetActive(true), std::logic_error);
    }
}

// The intro loads for a player start only in a slot without "IsLaunched".
TEST_F(CutsceneTest, TheControllerLoadsTheIntroOnlyForASlotNeverLaunched) {
    for (const bool launched : {false, true}) {
        SCOPED_TRACE(launched ? "launched" : "never launched");
        // Each pass gets its own empty store before the save id is set, so a flag written in one
        // pass can't decide the other.
        Game::DataBase::DataBaseManager::SetDataBasePrefs(
            std::make_shared<Packages::SQLiteDatabase::DatabasePrefs::DataBasePrefs>());
        Patterns::SaveSystems::SaveController::SetGlobalSaveId(1);  // forgets the cached flag
        if (launched) Patterns::SaveSystems::SaveController::SetIsLaunched(true);
        int built = 0;
        {
            Engine::SceneManager scenes(*runtime);
            scenes.AddScene("NewGameCutscene", [&](Engine::Scene&) { ++built; });
            auto* host = Engine::SceneObject::Create("Cutscenes");
            host->AddComponent<Game::Cutscene::CutscenesController>();
            Game::Player::PlayerObject::PlayerStart();
            Frame();
            host->SetActive(false);
            Game::Player::PlayerObject::PlayerStart();  // disabled: not heard
            Frame();
            // The host goes while `scenes` is still alive, and `built` is declared outside the
            // block because the scene's builder holds it by reference.
            Engine::Runtime::Current().DestroyImmediate(host);
        }
        EXPECT_EQ(built, launched ? 0 : 1);
        Game::DataBase::DataBaseManager::SetDataBasePrefs(nullptr);
    }
}
