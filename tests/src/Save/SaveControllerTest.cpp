/*
 * Runs the save controller through saves, loads, player starts, autosaves and application exits,
 * and checks what happened and in which order. The model, the owners and the event handlers all
 * append to one shared trace list, which the tests clear after set-up and then compare or count. A
 * save takes the records from the models, calls the OnSave owners and then raises OnSaveFinished,
 * on which the database manager commits. A load injects the records first and calls the OnLoad
 * owners afterwards. Other tests read the database, the log or the save result to see how failures
 * are reported.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "SaveFixture.h"
#include "engine/sql/SQLiteConnection.h"
#include "support/FullDisk.h"
#include "engine/io/App.h"
#include "engine/io/Files.h"
#include "engine/time/Time.h"

using namespace SaveTests;
using Engine::LogLevel;

namespace {

// Static to the file so that models, components and capture-free lambdas can all write to it. It
// outlives each test, and the fixture's constructor therefore empties it.
std::vector<std::string> trace;

// Leaves a mark when its record is read for a save and when one is handed to it by a load.
struct TracingModel : TestModel, IDataHandler<SpawnData> {
    // Filled by InjectData or set directly by a test. Null stands for a record that cannot be
    // read: the save logs it and goes on.
    std::shared_ptr<SpawnData> data;
    std::shared_ptr<SpawnData> Data(DataTag<SpawnData> = {}) const override {
        trace.push_back("records");
        return data;
    }
    void InjectData(std::shared_ptr<SpawnData> d) override {
        trace.push_back("inject");
        data = std::move(d);
    }
    void StateUpdated() override {}
};

// An owner of rows and keys, as the gameplay owners subscribe.
struct Owner : Engine::Component {
    std::string name;
    // Read when a handler is called, so a test can switch the failure on and off between two
    // saves.
    bool fail = false;
    // The events hold a pointer to this component, so what is added here has to be removed in
    // OnDisable; otherwise a save could call into a destroyed owner.
    void OnEnable() override {
        SaveController::OnSave().Add(this, &Owner::Save);
        SaveController::OnLoad().Add(this, &Owner::Load);
    }
    void OnDisable() override {
        SaveController::OnSave().Remove(this, &Owner::Save);
        SaveController::OnLoad().Remove(this, &Owner::Load);
    }
    void Save(int slot) {
        // Throws before the trace entry is added, so a failed owner leaves none.
        if (fail) throw std::runtime_error("disk says no");
        trace.push_back(name + " save " + std::to_string(slot));
    }
    void Load(int slot) {
        if (fail) throw std::runtime_error("bad rows");
        trace.push_back(name + " load " + std::to_string(slot));
    }
};
ENGINE_TYPE(Owner, "SaveTests.Owner");

class SaveControllerTest : public SaveFixture {
protected:
    // The slot is chosen before the scene opens, since the database manager opens the file of the
    // current slot. The trace handlers are added after that, which puts them behind the manager's
    // own handler for OnSaveFinished.
    SaveControllerTest() {
        trace.clear();
        SaveController::SetGlobalSaveId(1);
        OpenScene();
        model = std::make_shared<TracingModel>();
        registry->AddModel(model);
        DataBaseManager::OnDatabaseCommitted().Add([] { trace.push_back("commit"); });
        SaveController::OnSaveFinished().Add([] { trace.push_back("finished"); });
        SaveController::OnLoadFinished().Add([] { trace.push_back("load finished"); });
    }
    // AddComponent has already run OnEnable when the name and the flag are set. That is harmless
    // because the handlers read both fields when they are called.
    Owner* AddOwner(const std::string& name, bool fail = false) {
        auto* o = Engine::SceneObject::Create(name)->AddComponent<Owner>();
        o->name = name;
        o->fail = fail;
        return o;
    }
    int Count(const std::string& entry) { return static_cast<int>(std::count(trace.begin(), trace.end(), entry)); }
    std::shared_ptr<TracingModel> model;
};

}  // namespace

TEST_F(SaveControllerTest, SaveWritesRecordsThenOwnersThenFinishesAndCommits) {
    AddOwner("a");
    AddOwner("b");
    // Drops what the set-up itself traced, so the comparison covers this one save.
    trace.clear();
    save->SaveAll(1);
    // The database manager subscribed to OnSaveFinished first: it commits before later handlers.
    EXPECT_EQ(trace, (std::vector<std::string>{"records", "a save 1", "b save 1", "commit", "finished"}));

    trace.clear();
    // LoadAll takes no slot: the owners receive 1, the global id set in the constructor.
    save->LoadAll();
    EXPECT_EQ(trace, (std::vector<std::string>{"inject", "a load 1", "b load 1", "load finished"}));
}

TEST_F(SaveControllerTest, AThrowingOwnerIsIsolatedOnSaveAndLoad) {
    AddOwner("a");
    // The failing owner stands between two good ones, which shows that those after it are still
    // called. The commit also goes ahead, so the data of the others is kept.
    AddOwner("bad", true);
    AddOwner("c");
    trace.clear();
    EXPECT_NO_THROW(save->SaveAll(1));
    EXPECT_EQ(trace, (std::vector<std::string>{"records", "a save 1", "c save 1", "commit", "finished"}));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "OnSave handler of SaveTests.Owner failed: disk says no"));

    trace.clear();
    EXPECT_NO_THROW(save->LoadAll());
    EXPECT_EQ(trace, (std::vector<std::string>{"inject", "a load 1", "c load 1", "load finished"}));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "OnLoad handler of SaveTests.Owner failed: bad rows"));
}

TEST_F(SaveControllerTest, AFailingStepIsLoggedRethrownAndStopsTheSaveBeforeTheCommit) {
    AddOwner("a");
    Engine::SceneObject::Create("x");  // keep the scene busy
    model->data = nullptr;             // unreadable record: logged, the save goes on
    trace.clear();
    save->SaveAll(1);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "cant inject: Game.PlayerSpawn.SpawnData"));
    EXPECT_EQ(Count("commit"), 1);

    // A database failure while writing the records: the key-value table is gone.
    DataBaseManager::GameDataBase()->DropTable<Packages::SQLiteDatabase::DatabasePrefs::UltimateKeyValue>();
    DataBaseManager::GameDataBase()->DeleteCache<Packages::SQLiteDatabase::DatabasePrefs::UltimateKeyValue>();
    // The record must be present again: with null the save would log it and move on without
    // touching the dropped table.
    model->data = std::make_shared<SpawnData>();
    trace.clear();
    // Unlike an owner's exception, a failure while writing the records comes out of SaveAll. No
    // owner has been called by then and nothing is committed.
    EXPECT_ANY_THROW(save->SaveAll(1));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "[SaveController] Save"));
    EXPECT_EQ(Count("a save 1"), 0);
    EXPECT_EQ(Count("commit"), 0);
}

// A save counts only when the game database took the commit and every owner wrote.
TEST_F(SaveControllerTest, OnlyACommittedCompleteSaveCountsAsSaved) {
    // Collects one result per save: a complete one, one with a failing owner, and one without a
    // database.
    std::vector<Patterns::SaveSystems::SaveResult> results;
    SaveController::OnSaveResult().Add([&](const auto& r) { results.push_back(r); });
    auto* owner = AddOwner("a");
    save->SaveAll(1);
    owner->fail = true;
    save->SaveAll(1);
    owner->fail = false;
    db->DropGameDatabase();  // as when no slot file could be opened: no driver, no database
    // Without a driver the save has nothing to write the records through, yet it still ends in a
    // failed result rather than an exception.
    SaveController::SetSerializerSource([]() -> SerializerManager* { return nullptr; });
    save->SaveAll(1);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[0].saved);
    EXPECT_FALSE(results[1].saved);
    EXPECT_EQ(results[1].problem, "the state of SaveTests.Owner: disk says no");
    EXPECT_FALSE(results[2].saved);
    EXPECT_NE(results[2].problem.find("the game database took no commit"), std::string::npos);
    // Two errors for three saves: the failing owner and the absent database. The complete save
    // logs none.
    EXPECT_EQ(log.Count(LogLevel::Error, "[SaveController] Save of slot 1 failed"), 2);
    // Losing the slot database must not lead to another file being created in its place.
    EXPECT_FALSE(Engine::Files::AnythingAt(temp.Str() + "/PrefsDatabase"));
    EXPECT_FALSE(SaveController::LastSaveResult()->saved);
}

// A disk that fills up fails the commit: the save is reported failed and the file keeps the last
// committed save; once there is room again the next save commits.
TEST_F(SaveControllerTest, AFullDiskFailsTheSaveAndKeepsTheLastCommittedState) {
    // Created before the database is reopened, so that the new connection works on the limited
    // disk.
    Testing::FullDisk disk;
    db->ReinitializeDatabase(1);  // the slot now lives on that disk
    int gold = 1;
    // The handler holds gold by reference, so each save writes the value the variable has at that
    // moment.
    SaveController::OnSave().Add("Gold", [&](int) { DataBaseManager::DataBasePrefs()->WriteKey("Gold", gold); });
    // Reads through a connection of its own, which sees just what has been committed to the file.
    // Going through the game's service could show values still waiting in its open transaction.
    auto goldInFile = [&] {
        Engine::Sql::SQLiteConnection c(temp.Str() + "/1VirerovOvozOzorizuz.db", Engine::Sql::ReadOnly);
        const auto v = c.ExecuteScalar("select Value from UltimateKeyValue where Key = 'Gold'");
        return v.IsNull() ? std::string("<none>") : std::get<std::string>(v.value);
    };
    save->SaveAll(1);
    ASSERT_TRUE(SaveController::LastSaveResult()->saved);

    gold = 2;
    disk.Fill();
    // A failed commit is both thrown to the caller and recorded as the last result.
    EXPECT_ANY_THROW(save->SaveAll(1));
    EXPECT_FALSE(SaveController::LastSaveResult()->saved);
    EXPECT_NE(SaveController::LastSaveResult()->problem.find("full"), std::string::npos)
        << SaveController::LastSaveResult()->problem;
    EXPECT_TRUE(log.Has(LogLevel::Exception, "[SaveController] Save"));
    disk.Free();
    // The failed save had tried to write 2; the file still says 1, so nothing of it was kept.
    EXPECT_EQ(goldInFile(), "1");

    // Neither the database nor the controller is reopened here: the same connection can commit
    // again once there is room.
    save->SaveAll(1);
    EXPECT_TRUE(SaveController::LastSaveResult()->saved);
    EXPECT_EQ(goldInFile(), "2");
}

TEST_F(SaveControllerTest, FirstStartInANewSlotDoesNotLoadAndMarksTheSlotLaunched) {
    SpawnPlayer();
    // The slot has no launched flag yet, so the start skips the load and then writes the flag,
    // stored as the text "True".
    EXPECT_EQ(Count("load finished"), 0);
    EXPECT_TRUE(SaveController::IsLaunched());
    EXPECT_EQ(KeyText("IsLaunched"), "True");
    EXPECT_TRUE(save->IsPlaying());
}

TEST_F(SaveControllerTest, ChoosingAnotherSlotDropsTheCachedLaunchedFlag) {
    SpawnPlayer();
    ASSERT_TRUE(SaveController::IsLaunched());
    std::vector<int> announced;
    SaveController::OnSaveIdSetted().Add([&](int id) { announced.push_back(id); });
    // The launched flag of slot 1 is cached as true by now. Setting the id has to discard it, or
    // the check below would answer for the wrong slot.
    SaveController::SetGlobalSaveId(2);
    db->ReinitializeDatabase(2);
    EXPECT_FALSE(SaveController::IsLaunched());  // slot 2 was never played
    SaveController::SetGlobalSaveId(2);          // the same value still announces
    EXPECT_EQ(announced, (std::vector<int>{2, 2}));
    EXPECT_TRUE(log.Has("[SaveController] set_GlobalSaveId : 2"));

    trace.clear();
    save->OnPlayerStart();  // a second start in the new slot: nothing to load
    EXPECT_EQ(Count("load finished"), 0);
}

TEST_F(SaveControllerTest, StartInAPlayedSlotLoadsBeforeMarkingItAgain) {
    // Writes the flag directly, as an earlier session in this slot would have left it.
    DataBaseManager::DataBasePrefs()->WriteKey("IsLaunched", true);
    // Setting the same id again is enough to make the next check read the flag from the database.
    SaveController::SetGlobalSaveId(1);  // forget the cached flag
    trace.clear();
    SpawnPlayer();
    EXPECT_EQ(Count("load finished"), 1);
}

// A new game's intro character starts first, then the spawned player: the slot, saved meanwhile,
// is not loaded over the live world (that would double what the autosave wrote).
TEST_F(SaveControllerTest, ASecondStartInTheSameSlotLoadsNothingAgain) {
    SpawnPlayer();
    ASSERT_TRUE(SaveController::IsLaunched());
    trace.clear();
    save->OnPlayerStart();
    EXPECT_EQ(Count("load finished"), 0);
    EXPECT_TRUE(save->IsPlaying());
}

TEST_F(SaveControllerTest, AutosaveComesOneFramePlusSixtySecondsAfterStartAndPausesAtTimeScaleZero) {
    // A quarter of a second is exact in binary floating point, so the summed frame times carry no
    // rounding error into the limits below.
    const float dt = 0.25f;
    SpawnPlayer();  // frame 1: the routine waits one frame
    trace.clear();
    Frames(240, dt);  // 60 s of frames: the wait began a frame later
    EXPECT_EQ(Count("commit"), 0);
    // The wait started one frame after the player, so 240 frames fall just short of 60 seconds and
    // two more go past it.
    Frames(2, dt);
    EXPECT_EQ(Count("commit"), 1);
    EXPECT_TRUE(save->IsSessionSaved);

    Engine::Time::SetScale(0.0f);
    // These are 100 seconds of frames, but at time scale zero none of them count towards the wait.
    Frames(400, dt);
    EXPECT_EQ(Count("commit"), 1);
    Engine::Time::SetScale(1.0f);
    // 236 frames are 59 seconds, still short of the next autosave; the six that follow bring the
    // sum to 60.5.
    Frames(236, dt);
    EXPECT_EQ(Count("commit"), 1);
    Frames(6, dt);
    EXPECT_EQ(Count("commit"), 2);
}

TEST_F(SaveControllerTest, AFailingAutosaveIsLoggedAndTheNextOneStillRuns) {
    SpawnPlayer();
    // Gives the save a record to write, so that it really runs into the dropped table.
    model->data = std::make_shared<SpawnData>();
    DataBaseManager::GameDataBase()->DropTable<Packages::SQLiteDatabase::DatabasePrefs::UltimateKeyValue>();
    DataBaseManager::GameDataBase()->DeleteCache<Packages::SQLiteDatabase::DatabasePrefs::UltimateKeyValue>();
    trace.clear();
    // 250 frames are 62.5 seconds, enough for one autosave and too few for a second, hence exactly
    // one logged failure. The exception must not end the routine that does the waiting.
    Frames(250, 0.25f);
    EXPECT_EQ(log.Count(LogLevel::Exception, "[SaveController] Save"), 1);
    DataBaseManager::GameDataBase()->CreateTable<Packages::SQLiteDatabase::DatabasePrefs::UltimateKeyValue>();
    // Another 60 seconds reach the second autosave, which commits now that the table is back.
    Frames(240, 0.25f);
    EXPECT_EQ(Count("commit"), 1);
}

TEST_F(SaveControllerTest, LeavingWhilePlayingSavesTheSlot) {
    // A commit is expected when the player has started and the application quits or goes to the
    // background. Coming back from the background is not a reason to save.
    struct Case {
        const char* name;
        bool started;
        void (*leave)();
        int commits;
    } cases[] = {
        {"quit before the player started", false, [] { Engine::App::Quit(); }, 0},
        {"background before the player started", false, [] { Engine::App::SetPause(true); }, 0},
        {"quit while playing", true, [] { Engine::App::Quit(); }, 1},
        {"background while playing", true, [] { Engine::App::SetPause(true); }, 1},
        {"back from the background", true, [] { Engine::App::SetPause(false); }, 0},
    };
    for (auto& c : cases) {
        // Every case begins with a fresh start, so the slot has to be chosen and the scene opened
        // again.
        Restart();
        trace.clear();
        SaveController::SetGlobalSaveId(1);
        OpenScene();
        // Handlers added earlier are removed first; a second one would trace the same commit twice
        // and spoil the count.
        DataBaseManager::OnDatabaseCommitted().Clear();
        DataBaseManager::OnDatabaseCommitted().Add([] { trace.push_back("commit"); });
        if (c.started) SpawnPlayer();
        c.leave();
        Frame();
        EXPECT_EQ(Count("commit"), c.commits) << c.name;
    }
}

TEST_F(SaveControllerTest, EachSaveUsesTheRootsCurrentDriver) {
    db->ReinitializeDatabase(1);  // the root builds a new driver; the old one is released
    // One driver came from opening the scene and one from reopening the slot.
    EXPECT_EQ(driversBuilt, 2);
    model->data->Count = 77;
    save->SaveAll(1);
    // Position 1 means the member follows directly after the opening brace. It also proves that
    // the text was found, since a failed search gives a different value.
    EXPECT_EQ(KeyText("Game.PlayerSpawn.SpawnData").find("\"Count\":77"), 1u);

    // With no source at all the save logs a warning and returns without throwing.
    SaveController::SetSerializerSource(nullptr);
    save->SaveAll(1);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "no state serializer"));
}

TEST_F(SaveControllerTest, SlotFilesAndSaveTime) {
    EXPECT_TRUE(SaveController::IsSaveExist(1));  // opened by the database manager
    EXPECT_FALSE(SaveController::IsSaveExist(3));
    // A slot without a file gives an empty text instead of an error.
    EXPECT_EQ(SaveController::GetSaveTime(3), "");
    const std::string time = SaveController::GetSaveTime(1);
    // Checks the shape and not the value: two digits, slash, two digits, slash, four digits, a
    // space and hh:mm:ss make 19 characters, with the first colon at index 13.
    ASSERT_EQ(time.size(), 19u) << time;
    EXPECT_EQ(time[2], '/');
    EXPECT_EQ(time[5], '/');
    EXPECT_EQ(time[13], ':');
    EXPECT_TRUE(SaveController::IsAnySaveExist());
}

// Duplicates of the two scene singletons: a newer save controller takes over, a second database
// manager destroys itself without touching the registered one's database or committing twice.
TEST_F(SaveControllerTest, DuplicateSingletonsLeaveOneControllerAndOneCommitPerSave) {
    EXPECT_EQ(SaveController::Instance(), save);
    // The newer controller becomes the instance as soon as it is added, without waiting for a
    // frame.
    auto* newer = Engine::SceneObject::Create("SaveController2")->AddComponent<SaveController>();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[SaveController] Singleton: Set New!"));
    EXPECT_EQ(SaveController::Instance(), newer);

    auto prefs = DataBaseManager::DataBasePrefs();
    // The opposite rule applies to the database manager: the registered one stays, and its
    // preferences object and open connection are left as they were.
    Engine::SceneObject::Create("~DataBaseManager")->AddComponent<DataBaseManager>();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Instance Destroy:  DataBaseManager"));
    EXPECT_EQ(DataBaseManager::Instance(), db);
    EXPECT_EQ(DataBaseManager::DataBasePrefs(), prefs);
    EXPECT_TRUE(prefs->DataService()->IsOpen());
    // The surplus manager still exists at this point. Had it subscribed to the save events as
    // well, this save would be committed twice.
    newer->SaveAll(1);  // before the copy's deferred destruction
    EXPECT_EQ(Count("commit"), 1);
    // Carries out the deferred destruction, which must not clear the registered instance on its
    // way out.
    Frame();
    EXPECT_EQ(SaveController::Instance(), newer);
    EXPECT_EQ(DataBaseManager::Instance(), db);
}

namespace {
// Leaves the scene unopened, so neither singleton has been placed when the test starts.
class SaveSingletons : public SaveFixture {};
}  // namespace

TEST_F(SaveSingletons, TheDatabaseManagerIsMadeOnFirstUseTheSaveControllerNever) {
    EXPECT_EQ(SaveController::Instance(), nullptr);
    // Chosen before the manager exists, because the manager opens this slot's file when it is
    // made.
    SaveController::SetGlobalSaveId(3);
    auto prefs = DataBaseManager::DataBasePrefs();  // no manager placed: one is made
    ASSERT_NE(prefs, nullptr);
    auto* made = DataBaseManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner()->Name(), "~DataBaseManager");
    EXPECT_TRUE(SaveController::IsSaveExist(3));
    EXPECT_EQ(DataBaseManager::Instance(), made);

    // After its destruction the manager is not made a second time, so callers that run late get
    // null and have to check for it.
    runtime->DestroyImmediate(made->Owner());
    EXPECT_EQ(DataBaseManager::Instance(), nullptr);  // nothing is made again
    EXPECT_EQ(DataBaseManager::DataBasePrefs(), nullptr);
    EXPECT_EQ(SaveController::Instance(), nullptr);
}
