// The first-launch record: written once on the first announcement of the game clock, kept across
// restarts and later announcements.
#include <gtest/gtest.h>

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Systems/TimeManager/FirstLaunchController.h"
#include "Game/Core/SaveSystems/IsLaunchedChecker.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/prefs/Prefs.h"
#include "support/EngineFixture.h"

using Engine::DateTime;
using Engine::Prefs;

namespace {
// Checks that the first-launch time is recorded once, when the game clock is first announced, and
// never replaced afterwards. Announce raises the TimeManager event by hand, and an enabled
// FirstLaunchController reacts by writing the key to an in-memory prefs store. The clock starts at
// 08:30:15.250 UTC with a local offset of three hours, so the results show whether a time is UTC
// or local and whether it kept its milliseconds. LaunchedChecker adds a save folder to test the
// launched flag of a slot.
class FirstLaunch : public Testing::EngineFixture {
protected:
    FirstLaunch() : previousPrefs(Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>())) {
        clock->SetUtc(DateTime(2024, 5, 1, 8, 30, 15, 250).Ticks());
        clock->SetLocalOffset(3 * Engine::TimeSpan::TicksPerHour);
    }
    ~FirstLaunch() override { Prefs::SetStore(previousPrefs); }
    static void Announce() {
        Systems::TimeManager::TimeManager::OnTimeInitialized.Raise(Systems::TimeManager::TimeManager::RuntimeTime());
    }
    std::shared_ptr<Engine::PrefsStore> previousPrefs;
};
}  // namespace

TEST_F(FirstLaunch, BeforeTheFirstAnnouncementReadsLocalNowAndStoresNothing) {
    Engine::SceneObject::Create("FL")->AddComponent<FirstLaunchController>();
    // With no stored key the answer is the current local time: 08:30 UTC plus three hours is
    // 11:30, milliseconds included. Reading it writes nothing.
    EXPECT_EQ(FirstLaunchController::FirstLaunchTime(), DateTime(2024, 5, 1, 11, 30, 15, 250));
    EXPECT_FALSE(Prefs::HasKey(FirstLaunchController::FIRST_LAUNCH_KEY));
}

TEST_F(FirstLaunch, WrittenOnceAndKeptAcrossRestarts) {
    auto* obj = Engine::SceneObject::Create("FL");
    obj->AddComponent<FirstLaunchController>();
    Announce();
    // The record is in UTC, 08:30:15, and not in local time, 11:30:15.
    EXPECT_EQ(Prefs::GetString("FIRST_LAUNCH_KEY"), "05/01/2024 08:30:15");
    clock->Advance(3600);
    // An hour has passed, so an overwrite would show up as 09:30:15.
    Announce();
    runtime->DestroyImmediate(obj);
    Announce();  // no controller listens any more

    // The next run.
    clock->Advance(86400);
    Engine::SceneObject::Create("FL")->AddComponent<FirstLaunchController>();
    Announce();
    EXPECT_EQ(Prefs::GetString("FIRST_LAUNCH_KEY"), "05/01/2024 08:30:15");
    // The stored text ends at whole seconds, so the 250 milliseconds are gone after reading it
    // back.
    EXPECT_EQ(FirstLaunchController::FirstLaunchTime(), DateTime(2024, 5, 1, 8, 30, 15));
}

TEST_F(FirstLaunch, ADisabledControllerDoesNotListen) {
    auto* controller = Engine::SceneObject::Create("FL")->AddComponent<FirstLaunchController>();
    // Disabling drops the subscription, so this announcement is missed for good. Only one raised
    // after enabling again writes the key.
    controller->SetEnabled(false);
    Announce();
    EXPECT_FALSE(Prefs::HasKey("FIRST_LAUNCH_KEY"));
    controller->SetEnabled(true);
    Announce();
    EXPECT_TRUE(Prefs::HasKey("FIRST_LAUNCH_KEY"));
}

TEST_F(FirstLaunch, UnreadableStoredTimeIsLoggedAndReadsAsNow) {
    Prefs::SetString("FIRST_LAUNCH_KEY", "yesterday");
    EXPECT_EQ(FirstLaunchController::FirstLaunchTime(), DateTime::Now());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Cant Parse FIRST_LAUNCH_KEY"));
    FirstLaunchController::SetFirstLaunchTime(DateTime(2020, 1, 1));
    // Any existing value blocks the write, even one that cannot be parsed, so the stored text
    // stays as it was.
    EXPECT_EQ(Prefs::GetString("FIRST_LAUNCH_KEY"), "yesterday");
}

namespace {
using Game::DataBase::DataBaseManager;
using Patterns::SaveSystems::SaveController;

// A save slot's database in a temporary persistent folder.
class LaunchedChecker : public FirstLaunch {
protected:
    LaunchedChecker() {
        // The folder has to be in place before DataBaseManager opens a slot.
        Engine::Paths::SetPersistentFolder(temp.Str());
        SaveController::ResetForTests();
    }
    ~LaunchedChecker() override {
        // The runtime goes first, so its scene objects are torn down while the save state and the
        // temporary folder are still set.
        runtime.reset();
        SaveController::ResetForTests();
        Engine::Paths::Reset();
    }
};
}  // namespace

TEST_F(LaunchedChecker, FollowsTheSlotsLaunchedFlag) {
    SaveController::SetGlobalSaveId(2);
    Engine::SceneObject::Create("~DataBaseManager")->AddComponent<DataBaseManager>();  // opens slot 2
    auto* checker = Engine::SceneObject::Create("Check")->AddComponent<IsLaunchedChecker>();
    int yes = 0, no = 0;
    checker->OnTrue.AddWired([&] { ++yes; });
    checker->OnFalse.AddWired([&] { ++no; });
    checker->Check();  // a new slot
    // The flag is missing in a new slot and counts as false, so only OnFalse fires.
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(no, 1);
    DataBaseManager::DataBasePrefs()->WriteKey(SaveController::IsLaunchedKey, true);  // played in another run
    SaveController::SetGlobalSaveId(2);  // choosing the slot reads the flag afresh
    checker->Check();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
}

TEST_F(FirstLaunch, RecordedFromTheGameClocksFirstFrame) {
    auto* obj = Engine::SceneObject::Create("Clock");
    obj->AddComponent<Systems::TimeManager::TimeManager>();
    obj->AddComponent<FirstLaunchController>();
    // One frame is enough: TimeManager itself announces the time here, without Announce.
    Frame();
    EXPECT_EQ(Prefs::GetString("FIRST_LAUNCH_KEY"), "05/01/2024 08:30:15");
    clock->Advance(120);
    Frames(130, 1.0f);  // later announcements store nothing
    EXPECT_EQ(Prefs::GetString("FIRST_LAUNCH_KEY"), "05/01/2024 08:30:15");
}
