// The timed wreck events over a scripted device clock and the device preferences: when each one
// starts, activates a generator and ends, across the manager's start, showings of the map and restarts.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Game/GlobalMap/GlobalMapPointers.h"
#include "Game/GlobalMap/TrackingList.h"
#include "Game/UI/PointerUIController.h"
#include "WreckWorld.h"
#include "engine/ui/Text.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/text/DateTime.h"

namespace {

using namespace WreckTests;
using Engine::Prefs;

// Drives the timed wreck events by moving the clock in minutes and showing the map, then reads the
// outcome from the manager's active entries, the generators' placed counts and the preferences.
// The tests advance the clock first and then call ShowMap, which is when the manager looks at the
// events again. A restart is played by destroying the manager's object and building another
// manager over the same preferences, so whatever must outlast it has to be stored there.
class Events : public WreckWorld {
protected:
    ShipWreckGenerator* Spot() {
        return Generator("Spot", Vector3(100.0f, 0.0f, 50.0f), 7, {Data(debris, 1.0f, 1.0f)});
    }
    // "absent" means no entry was ever made, while "off" covers both an entry whose generator is
    // gone and one whose generator is inactive. It looks up with find because operator[] would
    // insert the missing entry and change the table under test.
    std::string Key(WreckManager& m, const char* key) {
        auto it = m.Active.find(key);
        return it == m.Active.end() ? "absent" : (it->second.Get() && it->second.Get()->IsActive() ? "on" : "off");
    }
};

// Overrides nothing but Initialize, so EVENT_KEY resolves to the base class version.
class KeylessEvent : public GameTimeEvent {
public:
    void Initialize() override {}
};

TEST_F(Events, FirstWreckEndsAtTheStartThenRunsSixtyWholeMinutesFromTheNextShowing) {
    ShipWreckGenerator* spot = Spot();
    WreckManager* manager = Manager({spot}, {First});
    auto* event = manager->Event(FirstWreckEvent::Key);
    ASSERT_TRUE(event && event->TimeEvent());
    // The event component exists at this point but has not begun: no preference is written, no
    // entry is made and no generator is taken.
    EXPECT_FALSE(event->TimeEvent()->IsInited()) << "created without a start";
    EXPECT_FALSE(Prefs::HasKey("FIRST_WRECK"));
    EXPECT_EQ(Key(*manager, "FIRST_WRECK"), "absent");
    EXPECT_FALSE(spot->IsActive());

    // The hour is counted from this showing and not from the manager's start. Counted from the
    // start, 65 min 59 s would have passed at the next check and the event would already be over.
    Minutes(5);
    ShowMap();
    EXPECT_EQ(Key(*manager, "FIRST_WRECK"), "on");
    EXPECT_TRUE(log.Has("[WreckManager] SetActive trueFIRST_WRECK"));
    EXPECT_EQ(spot->PlacedCount(), 1);
    EXPECT_TRUE(Prefs::HasKey("FIRST_WRECK"));
    EXPECT_TRUE(Prefs::HasKey("FIRST_WRECK_END"));

    Minutes(60 + 59.0 / 60.0);  // 60 min 59 s: still 60 whole minutes
    ShowMap();
    EXPECT_EQ(Key(*manager, "FIRST_WRECK"), "on");
    // One more second takes the elapsed time from 3659 to 3660 seconds, so the whole minutes go
    // from 60 to 61. The event ends only when that count is above 60.
    Minutes(1.0 / 60.0);  // 61 min
    ShowMap();
    EXPECT_EQ(Key(*manager, "FIRST_WRECK"), "off") << "the entry stays for the run";
    EXPECT_TRUE(log.Has("[WreckManager] SetActive falseFIRST_WRECK"));
    EXPECT_FALSE(Prefs::HasKey("FIRST_WRECK"));
    EXPECT_EQ(spot->PlacedCount(), 0);
    EXPECT_TRUE(spot->spawned.empty());

    // It does not come back in this run.
    Minutes(10);
    ShowMap();
    EXPECT_FALSE(spot->IsActive());
}

TEST_F(Events, OfflineWreckStartsOneDayAfterItsCreationAndSurvivesARestart) {
    Manager({Spot()}, {Offline});
    const std::string start = Prefs::GetString("OFFLINE_DELAYED_WRECK");
    // The start is stored as text, 1440 minutes ahead of the creation, so a later manager can read
    // it back.
    EXPECT_EQ(start, Systems::TimeManager::TimeManager::RuntimeTime().AddMinutes(1440).ToString());
    runtime->DestroyImmediate(managerRef.Get()->Owner());

    Minutes(1439);
    ShowMap();  // nothing listens: the manager is gone
    WreckManager* manager = Manager({Spot()}, {Offline});
    // If the second manager wrote a new start, each restart would push the wreck another day away.
    EXPECT_EQ(Prefs::GetString("OFFLINE_DELAYED_WRECK"), start) << "the stored start is kept";
    EXPECT_EQ(Key(*manager, "OFFLINE_DELAYED_WRECK"), "absent");
    // 1439 + 1 minutes reaches the stored start exactly, and the event is already active at that
    // moment.
    Minutes(1);
    ShowMap();
    EXPECT_EQ(Key(*manager, "OFFLINE_DELAYED_WRECK"), "on");
}

TEST_F(Events, RegularWreckIsActiveAtTheStartAndWaitsNinetyMinutesWhenARestartFindsItsPreference) {
    WreckManager* manager = Manager({Spot()}, {Regular});
    auto* event = manager->Event(RegularWreckEvent::Key);
    // Without a stored key the event has no wait, so it is active as soon as the manager has
    // started.
    EXPECT_EQ(event->TimeEvent()->Wait, 0.0f);
    EXPECT_EQ(Key(*manager, "GAME_DELAYED_WRECK"), "on");
    const std::string start = Prefs::GetString("GAME_DELAYED_WRECK");
    runtime->DestroyImmediate(manager->Owner());

    Minutes(20);
    manager = Manager({Spot()}, {Regular});
    event = manager->Event(RegularWreckEvent::Key);
    // The key left by the first manager selects the delayed wait. The stored times still win,
    // which is why the wreck is on here after only 20 minutes.
    EXPECT_EQ(event->TimeEvent()->Wait, RegularWreckEvent::DelayedWait);
    EXPECT_EQ(Prefs::GetString("GAME_DELAYED_WRECK"), start) << "a stored record keeps its times";
    EXPECT_EQ(Key(*manager, "GAME_DELAYED_WRECK"), "on");

    // Ended: the key goes, so the next start begins a new one at once.
    Minutes(45);
    ShowMap();
    EXPECT_EQ(Key(*manager, "GAME_DELAYED_WRECK"), "off");
    EXPECT_FALSE(Prefs::HasKey("GAME_DELAYED_WRECK"));
    runtime->DestroyImmediate(manager->Owner());
    manager = Manager({Spot()}, {Regular});
    EXPECT_EQ(manager->Event(RegularWreckEvent::Key)->TimeEvent()->Wait, 0.0f);
    EXPECT_EQ(Key(*manager, "GAME_DELAYED_WRECK"), "on");
}

TEST_F(Events, WithTheMapNeverShownOnlyOfflineAndRegularCanBeActive) {
    // An offline wreck that started ten minutes ago.
    const auto now = Systems::TimeManager::TimeManager::RuntimeTime();
    Prefs::SetString("OFFLINE_DELAYED_WRECK", now.AddMinutes(-10).ToString());
    Prefs::SetString("OFFLINE_DELAYED_WRECK_END", now.AddMinutes(50).ToString());
    ShipWreckGenerator* west = Generator("West", Vector3(-400.0f, 0.0f, -300.0f), 1, {Data(debris, 1.0f, 1.0f)});
    ShipWreckGenerator* east = Generator("East", Vector3(900.0f, 0.0f, 500.0f), 2, {Data(debris, 1.0f, 1.0f)});
    // The first wreck is not active without a showing and takes no draw, so the two scripted
    // values go to the offline and the regular event in list order.
    Engine::Random::ScriptInts({0, 1});  // offline picks west, regular east
    WreckManager* manager = Manager({west, east}, {First, Offline, Regular});
    EXPECT_EQ(Key(*manager, "FIRST_WRECK"), "absent");
    EXPECT_EQ(Key(*manager, "OFFLINE_DELAYED_WRECK"), "on");
    EXPECT_EQ(Key(*manager, "GAME_DELAYED_WRECK"), "on");
    EXPECT_TRUE(west->IsActive());
    EXPECT_TRUE(east->IsActive());
    // The offline wreck has 50 minutes left because its stored end is 50 minutes ahead, while the
    // regular one has just begun its hour. A first wreck that has not begun reads as "ended" too.
    EXPECT_EQ(manager->Describe(),
              "West active (OFFLINE_DELAYED_WRECK, 00:50:00 left, 1 placed), East active (GAME_DELAYED_WRECK, "
              "01:00:00 left, 1 placed); FIRST_WRECK ended, OFFLINE_DELAYED_WRECK active, GAME_DELAYED_WRECK active");
}

TEST_F(Events, TheActiveWrecksPointerCountsDownWhileTheMapShowsIt) {
    auto list = std::make_shared<Game::GlobalMap::TrackingList>("WreckTracking");
    Engine::SceneObject* prefab = Engine::SceneObject::Create("Pointer");
    auto* marker = prefab->AddComponent<Game::UI::PointerUIController>();
    marker->text = prefab->AddComponent<Engine::Text>();
    prefab->SetActive(false);
    auto* pointers = Engine::SceneObject::Create("Pointers")->AddComponent<Game::GlobalMap::GlobalMapPointers>();
    pointers->Prefab = prefab;
    pointers->_trackingList = list;
    ShipWreckGenerator* spot = Spot();
    // The spot's info and the map pointers must share this one list instance; it is what connects
    // the spot to the pointer looked up below.
    spot->info.Get()->_trackingList = list;
    WreckManager* manager = Manager({spot}, {Regular});
    manager->PointersManager = pointers;
    pointers->SetActive(true);
    Minutes(0.5);
    // The half minute only moves the clock. The frame lets the pointer rewrite its text, and 30
    // seconds off the hour gives 00:59:30.
    Frame();
    auto* pointer = pointers->GetPointer(spot->info.Get());
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->text.Get()->GetText(), "00:59:30");
}

TEST_F(Events, TheBaseEventHasNoKey) {
    auto* event = Engine::SceneObject::Create("E")->AddComponent<KeylessEvent>();
    try {
        (void)event->EVENT_KEY();
        // FAIL records the failure and returns from the test, so the handler below does not hide a
        // missing exception.
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "EVENT_KEY NOT INITED");
    }
}

}  // namespace
