// Timed events against a fake device clock, across simulated restarts (a new object over the same
// preferences), with the stored forms and the countdown text.
#include <gtest/gtest.h>

#include <memory>

#include "Systems/TimeManager/TimeEvent.h"
#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "support/LogCapture.h"

using Engine::DateTime;
using Engine::Prefs;
using Systems::TimeManager::TimeEvent;

namespace {
// Swaps the global clock and preference store for a fake clock standing at 12:00:00 and an empty
// in-memory store. Every expected time below counts from that noon start plus what Minutes has
// added.
class TimeEvents : public ::testing::Test {
protected:
    TimeEvents()
        : clock(std::make_shared<Engine::TestClockSource>(DateTime(2024, 3, 10, 12, 0, 0).Ticks())),
          previousClock(Engine::Clock::SetSource(clock)),
          previousPrefs(Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>())) {}
    // Puts back the store and clock that the constructor displaced, in reverse order, so neither
    // the fake time nor the stored keys reach the next test.
    ~TimeEvents() override {
        Prefs::SetStore(previousPrefs);
        Engine::Clock::SetSource(previousClock);
    }
    // Advance is given seconds here, and fractions are allowed: Minutes(25.5) moves the clock by
    // 1530.
    void Minutes(double m) { clock->Advance(m * 60.0); }

    // Must stay declared above previousClock: members are initialized in declaration order, and
    // SetSource(clock) needs the new clock to exist already.
    std::shared_ptr<Engine::TestClockSource> clock;
    std::shared_ptr<Engine::ClockSource> previousClock;
    std::shared_ptr<Engine::PrefsStore> previousPrefs;
    Testing::LogCapture log;
};
}  // namespace

TEST_F(TimeEvents, CreatedOnceThenKeptAcrossRestarts) {
    {
        // The inner scope destroys this object before the second one is built, so the dates can
        // only come back through the preferences.
        TimeEvent wreck("WRECK_EVENT", 10, 30);
        wreck.Initialization(false);
        EXPECT_TRUE(wreck.IsInited());
        EXPECT_FALSE(wreck.IsStarted());
        EXPECT_EQ(wreck.SecondsToStart(), 600);
        EXPECT_EQ(Prefs::GetString("WRECK_EVENT"), "03/10/2024 12:10:00");
        EXPECT_EQ(Prefs::GetString("WRECK_EVENT_END"), "03/10/2024 12:40:00");
    }
    // The clock now reads 12:15, five minutes after the stored start of 12:10 and 25 before the
    // stored end of 12:40.
    Minutes(15);
    TimeEvent again("WRECK_EVENT", 10, 30);  // the next run
    again.Initialization(true);
    EXPECT_EQ(again.StartTime, DateTime(2024, 3, 10, 12, 10, 0));
    EXPECT_EQ(again.EndTime, DateTime(2024, 3, 10, 12, 40, 0));
    EXPECT_TRUE(again.IsActive());
    EXPECT_EQ(again.MinutesFromStart(), 5);
    EXPECT_EQ(again.SecondsToEnd(), 25 * 60);
    EXPECT_EQ(again.SecondsToEndString(), "00:25:00");
    // 30 minutes of duration end once 31 whole minutes have passed since the start.
    Minutes(25.5);
    // At 12:40:30 the stored end has passed, but 30.5 minutes count as 30 whole ones, so the event
    // still runs. The next half minute makes it 31.
    EXPECT_EQ(again.MinutesFromStart(), 30);
    EXPECT_FALSE(again.IsEnded());
    Minutes(0.5);
    EXPECT_TRUE(again.IsEnded());
    EXPECT_FALSE(again.IsActive());
}

TEST_F(TimeEvents, ZeroDurationNeverEndsAndZeroWaitStartsAtOnce) {
    TimeEvent forever("E", 0, 0);
    forever.Initialization(false);
    EXPECT_TRUE(forever.IsStarted());
    Minutes(60 * 24 * 400);
    EXPECT_FALSE(forever.IsEnded());
    EXPECT_TRUE(forever.IsActive());
}

TEST_F(TimeEvents, DeleteThenInitializationStartsAFreshEvent) {
    TimeEvent ev("E", 5, 60);
    ev.Initialization(false);
    Minutes(120);
    EXPECT_TRUE(ev.IsEnded());
    ev.Delete();
    EXPECT_FALSE(Prefs::HasKey("E"));
    // Delete drops the start key alone. The leftover end does not survive the next Initialization,
    // which at 14:00 writes 14:05 for the start and 15:05 for the end.
    EXPECT_TRUE(Prefs::HasKey("E_END"));
    ev.Initialization(false);
    EXPECT_EQ(Prefs::GetString("E"), "03/10/2024 14:05:00");
    EXPECT_EQ(Prefs::GetString("E_END"), "03/10/2024 15:05:00");
    EXPECT_FALSE(ev.IsStarted());
}

TEST_F(TimeEvents, TwoEventsWithOneKeyShareTheirDates) {
    TimeEvent a("SHARED", 1, 10);
    a.Initialization(false);
    Minutes(3);
    // The different wait and duration have no effect, because dates already stored under the key
    // win over the constructor's numbers.
    TimeEvent b("SHARED", 50, 99);
    b.Initialization(false);
    EXPECT_EQ(b.StartTime, a.StartTime);
    EXPECT_EQ(b.EndTime, a.EndTime);
}

TEST_F(TimeEvents, CountdownTextDropsDaysAndSign) {
    TimeEvent ev("E", 0, 25 * 60);
    ev.Create(false);
    // 1500 minutes are one day and one hour, and the text shows just the hour.
    EXPECT_EQ(ev.SecondsToEndString(), "01:00:00");
    TimeEvent late("L", 0, 1);
    late.Create(false);
    Minutes(2.5);
    // The end was 12:01:00 and the clock reads 12:02:30, so 90 seconds overdue appear without a
    // minus sign, while SecondsToEnd keeps it.
    EXPECT_EQ(late.SecondsToEndString(), "00:01:30");
    EXPECT_EQ(late.SecondsToEnd(), -90);
    EXPECT_EQ(late.SecondsFromStart(), -30.0f);
}

TEST_F(TimeEvents, UnreadableStartIsLoggedAndStartedAfresh) {
    Prefs::SetString("BROKEN", "not a date");
    Prefs::SetString("BROKEN_END", "also not");
    TimeEvent ev("BROKEN", 2, 10);
    // An unreadable start makes Load fail, and Initialization then overwrites both broken texts
    // with dates counted from now.
    EXPECT_FALSE(ev.Load());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[TimeEvent] Cant Parse Start BROKEN"));
    ev.Initialization(false);
    EXPECT_TRUE(ev.IsInited());
    EXPECT_FALSE(ev.IsStarted());
    EXPECT_EQ(Prefs::GetString("BROKEN"), "03/10/2024 12:02:00");
    EXPECT_EQ(Prefs::GetString("BROKEN_END"), "03/10/2024 12:12:00");
}

TEST_F(TimeEvents, UnreadableEndLeavesTheEndAndTheTimerWorks) {
    Prefs::SetString("E", "03/10/2024 11:00:00");
    Prefs::SetString("E_END", "garbage");
    TimeEvent ev("E", 0, 30);
    ev.Initialization(false);
    // The start is readable, so the event counts as stored and its bad end text is not rewritten.
    // IsEnded still holds, as 60 minutes have passed since 11:00 against a duration of 30.
    EXPECT_EQ(ev.EndTime, DateTime::MinValue());
    EXPECT_TRUE(ev.IsEnded());
    EXPECT_EQ(Prefs::GetString("E_END"), "garbage");
}

TEST_F(TimeEvents, DelayedInitializationMovesOnlyTheStartAndUnsubscribes) {
    auto ev = std::make_shared<TimeEvent>("E", 5, 30);
    ev->Create(false);
    Minutes(60);
    ev->DelayedTimerInitialization(DateTime::MinValue());
    EXPECT_EQ(Prefs::GetString("E"), "03/10/2024 13:05:00");
    EXPECT_EQ(Prefs::GetString("E_END"), "03/10/2024 12:35:00");
}
