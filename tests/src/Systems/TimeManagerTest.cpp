// The game clock: pause-priority arbitration, announcements on scaled time, the time sources, and the
// stopwatch it runs on.
#include <gtest/gtest.h>

#include <vector>

#include "CommonCode/Patterns/GameTimer.h"
#include "CommonCode/Portable/Extensions/Anticheat/SafePlayerPrefs.h"
#include "Systems/TimeManager/InternetTimeBehaviour.h"
#include "Systems/TimeManager/SystemTimeBehaviour.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "engine/web/FakeTransport.h"
#include "support/EngineFixture.h"

using namespace Engine;
using Systems::TimeManager::InternetTimeBehaviour;
using Systems::TimeManager::TimeManager;

namespace {
// The time source and the held pauses belong to the class and not to an instance, so they outlive
// a test. The fixture resets the source on both sides of each test.
class GameClock : public Testing::EngineFixture {
protected:
    GameClock() { TimeManager::SetBehaviour(nullptr); }
    ~GameClock() override {
        // Held pauses are class-wide: release them for the next test.
        const auto held = TimeManager::PausePriorities();
        // Walks a copy, because each release changes the list of held priorities. Every pause is
        // released at its own priority, as a resume below a higher pause would not take effect.
        for (int p : held) TimeManager::SetTimeScale(1.0f, p);
        TimeManager::SetBehaviour(nullptr);
    }
};
}  // namespace

TEST_F(GameClock, PausePriorityArbitration) {
    // One call of SetTimeScale and the engine's time scale expected right after it.
    struct Step {
        float scale;
        int priority;
        float expectedScale;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // In the first case pauses 5 and 1 are held; resuming 1 leaves the scale at 0 because 5 still
    // holds, and resuming 5 gives 1. In the last, resuming 9 applies the 2 although pause 1 is
    // still held, since only a higher pause blocks.
    const std::vector<Case> cases = {
        {"higher pause blocks a lower resume", {{0, 5, 0}, {0, 1, 0}, {1, 1, 0}, {1, 5, 1}}},
        {"a tie does not block", {{0, 0, 0}, {0, 0, 0}, {1, 0, 1}}},
        {"resume never paused applies", {{0.5f, 3, 0.5f}}},
        {"resume never paused is blocked by a higher pause", {{0, 4, 0}, {0.5f, 3, 0}, {0.5f, 4, 0.5f}}},
        {"lower pause under a higher one keeps 0", {{0, 2, 0}, {1, 2, 1}, {0, 9, 0}, {0, 1, 0}, {2, 9, 2}}},
    };
    for (const Case& c : cases) {
        Time::SetScale(1.0f);
        int i = 0;
        for (const Step& s : c.steps) {
            TimeManager::SetTimeScale(s.scale, s.priority);
            EXPECT_EQ(Time::Scale(), s.expectedScale) << c.what << ", step " << i;
            ++i;
        }
        // Clears what a case leaves held, such as priority 1 in the last one, or it would leak
        // into the next case. The list is copied as it shrinks during the loop.
        for (int p : std::vector<int>(TimeManager::PausePriorities())) TimeManager::SetTimeScale(1.0f, p);
    }
    auto* tm = SceneObject::Create("clock")->AddComponent<TimeManager>();
    // Without a priority the call counts as priority 0.
    tm->SetTimeScale(0.0f);
    EXPECT_EQ(TimeManager::PausePriorities(), std::vector<int>{0});
}

TEST_F(GameClock, AnnouncesOnFirstFrameThenAfterSixtyScaledSeconds) {
    std::vector<DateTime> seen;
    auto token = TimeManager::OnTimeInitialized.Add([&](DateTime d) { seen.push_back(d); });
    auto* tm = SceneObject::Create("clock")->AddComponent<TimeManager>();
    EXPECT_EQ(TimeManager::Instance(), tm);
    // Creating the component announces nothing; the first frame does.
    EXPECT_TRUE(seen.empty());
    Frame(1.0f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Ticks(), clock->UtcNowTicks());
    EXPECT_EQ(seen[0].Kind(), DateTimeKind::Unspecified);

    Frames(60, 1.0f);  // exactly 60 s elapsed: not more than 60 yet
    EXPECT_EQ(seen.size(), 1u);
    Frame(1.0f);
    EXPECT_EQ(seen.size(), 2u);

    // While paused no announcement falls due, however long.
    TimeManager::SetTimeScale(0.0f, 7);
    // Scaled time stands still, so these 500 s add nothing and the full wait of more than 60 s is
    // still due after the release.
    Frames(500, 1.0f);
    EXPECT_EQ(seen.size(), 2u);
    TimeManager::SetTimeScale(1.0f, 7);
    Frames(60, 1.0f);
    EXPECT_EQ(seen.size(), 2u);
    Frame(1.0f);
    EXPECT_EQ(seen.size(), 3u);

    // The signal is class-wide and the handler refers to the local vector, so it must go before
    // the test returns.
    TimeManager::OnTimeInitialized.Remove(token);
    runtime->DestroyImmediate(tm->Owner());
    EXPECT_FALSE(TimeManager::HasInstance());
}

TEST_F(GameClock, SourcesAndTheirTimes) {
    EXPECT_EQ(TimeManager::RuntimeTime().Ticks(), clock->UtcNowTicks());
    clock->Advance(10);
    EXPECT_EQ(TimeManager::RuntimeTime().Ticks(), clock->UtcNowTicks());
    EXPECT_EQ(TimeManager::SafeTime().Kind(), DateTimeKind::Utc);
    std::int64_t fetched = 0;
    TimeManager::Behaviour()->OnTimeFetched.Add([&](std::int64_t t) { fetched = t; });
    // The default source reports inside the call, with no frame needed.
    TimeManager::Behaviour()->UpdateTime();
    EXPECT_EQ(fetched, clock->UtcNowTicks());

    auto internet = std::make_shared<InternetTimeBehaviour>();
    // The fetched date is shared by the class. With none fetched, the source gives the zero date,
    // year 1.
    InternetTimeBehaviour::InternetDateTime().reset();
    TimeManager::SetBehaviour(internet);
    EXPECT_EQ(TimeManager::RuntimeTime().ToString("yyyy-MM-dd HH:mm:ss"), "0001-01-01 00:00:00");
}

TEST_F(GameClock, InternetSourceReadsTheDateHeader) {
    auto fake = std::make_shared<FakeTransport>();
    auto previous = WebTransport::SetCurrent(fake);
    InternetTimeBehaviour::InternetDateTime().reset();
    // Sites are tried in order: the first answers 500 and is passed over, the second has a usable
    // Date header, and so the third is never asked.
    InternetTimeBehaviour::Sites() = {"http://one/", "http://two/", "http://three/"};
    fake->Set("http://one/", FakeReply::Status(500));
    fake->Set("http://two/", FakeReply::Ok("").WithHeader("Date", "Tue, 01 Jan 2030 10:20:30 GMT"));
    auto internet = std::make_shared<InternetTimeBehaviour>();
    auto* host = SceneObject::Create("host")->AddComponent<TimeManager>();
    internet->SetHost(host);
    std::int64_t fetched = 0;
    internet->OnTimeFetched.Add([&](std::int64_t t) { fetched = t; });
    internet->UpdateTime();
    // The web request needs frames to finish, unlike the default source.
    Frames(10);
    EXPECT_EQ(fetched, DateTime(2030, 1, 1, 10, 20, 30).Ticks());
    EXPECT_EQ(internet->Time(), fetched);
    EXPECT_EQ(fake->Count("http://three/"), 0);

    // Unreadable text gives an empty result and a logged exception, not a throw.
    EXPECT_FALSE(InternetTimeBehaviour::ParseHeader("yesterday").has_value());
    EXPECT_TRUE(log.Has(LogLevel::Exception, "[TimeManager] Cant Parse yesterday"));
    // Transport, date and site list are all class-wide and are put back for later tests.
    WebTransport::SetCurrent(previous);
    InternetTimeBehaviour::InternetDateTime().reset();
    InternetTimeBehaviour::Sites() = {};
}

TEST_F(GameClock, SavedTimeIsAGuardedPackedDate) {
    // A store in memory keeps the test away from the previous one, and starts empty, so the first
    // read finds no date.
    auto previous = Prefs::SetStore(std::make_shared<MemoryPrefsStore>());
    EXPECT_FALSE(InternetTimeBehaviour::SavedTime().has_value());
    const DateTime d(2031, 5, 6, 7, 8, 9, 0, DateTimeKind::Utc);
    InternetTimeBehaviour::SetSavedTime(d);
    const auto back = InternetTimeBehaviour::SavedTime();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Ticks(), d.Ticks());
    EXPECT_EQ(back->Kind(), DateTimeKind::Utc);
    // The ticks and the kind share one number: bit 62 marks UTC. Ticks of any valid date stay
    // below that bit, so both can be read back.
    EXPECT_EQ(Prefs::GetString("SAFE_TIME_KEY"), std::to_string(d.Ticks() | (1LL << 62)));
    // Saving an empty value removes the key.
    InternetTimeBehaviour::SetSavedTime(std::nullopt);
    EXPECT_FALSE(Patterns::Portable::Extensions::Anticheat::SafePlayerPrefs::HasKey("SAFE_TIME_KEY"));
    Prefs::SetStore(previous);
}

TEST_F(GameClock, GameTimerPausesAndCounts) {
    Patterns::GameTimer t;
    EXPECT_FALSE(t.IsLaunched());
    // A timer that was never launched counts as paused, whereas after Clear it does not.
    EXPECT_TRUE(t.IsPaused());
    EXPECT_EQ(t.ElapsedTime(), 0);
    EXPECT_EQ(t.ToString(), "ElapsedTime IsPaused");

    Frame(1.0f);  // game time 1
    t.Launch();
    EXPECT_TRUE(t.IsLaunched());
    EXPECT_FALSE(t.IsPaused());
    Frames(2, 1.0f);  // 3
    EXPECT_EQ(t.ElapsedTime(), 2);
    t.SetIsPaused(true);
    t.SetIsPaused(true);  // no second start of the pause
    Frames(3, 1.0f);      // 6
    // Launched at 1 and paused at 3, the timer reads 3 s of pause at 6, and 6 - 1 - 3 leaves the
    // elapsed time at 2.
    EXPECT_EQ(t.PauseElapsedTime(), 3);
    EXPECT_EQ(t.ElapsedTime(), 2);
    t.SetIsPaused(false);
    // -1 means that no pause is running.
    EXPECT_EQ(t.pauseTime, -1);
    Frames(1, 1.0f);  // 7
    // 7 - 1 - 3 = 3: the finished pause is still taken off after the resume.
    EXPECT_EQ(t.ElapsedTime(), 3);
    EXPECT_EQ(t.LastTime, 7);
    EXPECT_EQ(t.LastPauseElapsed, 3);
    EXPECT_EQ(t.LastElapsed, 3);

    // Launching again drops the old count, and with true the timer begins paused, so it stays at 0
    // while frames pass.
    t.Launch(true);
    EXPECT_TRUE(t.IsPaused());
    Frames(2, 1.0f);
    EXPECT_EQ(t.ElapsedTime(), 0);
    t.Clear();
    EXPECT_FALSE(t.IsLaunched());
    EXPECT_FALSE(t.IsPaused());
    EXPECT_EQ(t.ElapsedTime(), 0);
}
