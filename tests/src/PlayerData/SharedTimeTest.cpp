/*
 * Checks the shared clock in its wall-clock, synced and locked forms, and the conversion between
 * date-times and millisecond timestamps. The tests set the fixture's clock by hand, so expected
 * values can be computed exactly. SharedTime keeps its mode, sync result and listeners in static
 * state, which the fixture resets before and after a test.
 */
#include <gtest/gtest.h>

#include "CommonCode/Portable/CoreLogic/SharedLogicTime.h"
#include "CommonCode/Portable/CoreLogic/SharedTime.h"
#include "CommonCode/Portable/CoreLogic/TimeManagement/Timestamp.h"
#include "support/EngineFixture.h"

using namespace Olm::Tavisham::CoreLogic;
using namespace Olm::Tavisham::CoreLogic::TimeManagement;

class SharedTimeTest : public Testing::EngineFixture {
protected:
    SharedTimeTest() { SharedTime::Reset(); }
    ~SharedTimeTest() override { SharedTime::Reset(); }
};

TEST_F(SharedTimeTest, WallClockAndConversions) {
    EXPECT_EQ(SharedTime::GetTimestamp(), clock->UtcNowTicks() / 10000);
    // A tick is 100 ns, so 10000 make a millisecond; dividing and multiplying back drops the part
    // below a millisecond, which GetDateTime does not carry.
    EXPECT_EQ(SharedTime::GetDateTime().Ticks(), clock->UtcNowTicks() / 10000 * 10000);
    EXPECT_EQ(SharedTime::FromMSToSec(1999), 1);
    // Truncated toward zero; rounding down would give -2.
    EXPECT_EQ(SharedTime::FromMSToSec(-1999), -1);
    EXPECT_EQ(SharedTime::GetTicks(), clock->BootTimeMs());
}

TEST_F(SharedTimeTest, SyncedClockFollowsTheBootClockNotTheWallClock) {
    SharedTime::UseSyncedTime = true;
    int unsynced = 0;
    SharedTime::UnsyncTimeDetect.Add([&] { ++unsynced; });
    // The inner catch checks the text and throws again, so that EXPECT_THROW can still check the
    // type.
    EXPECT_THROW(
        {
            try {
                SharedTime::GetTimestamp();
            } catch (const TimeUnsyncedError& e) {
                EXPECT_STREQ(e.what(), "Time unsynced with server");
                throw;
            }
        },
        TimeUnsyncedError);
    EXPECT_EQ(unsynced, 1);

    const std::int64_t server = 63800000000000LL;
    SharedTime::SyncTime(clock->BootTimeMs(), server);
    EXPECT_TRUE(SharedTime::Synced);
    // 36000000000 ticks of 100 ns are 3600 s. The result below moves by the 2500 ms added to the
    // boot clock and not by this hour.
    clock->SetUtc(clock->UtcNowTicks() - 36000000000LL);  // the player sets the wall clock back an hour
    clock->SetBootTimeMs(clock->BootTimeMs() + 2500);
    EXPECT_EQ(SharedTime::GetTimestamp(), server + 2500);
}

TEST_F(SharedTimeTest, LockedLogicTime) {
    SharedLogicTime time;
    time.LockTime(5);
    EXPECT_EQ(time.GetTimeStamp(), 5);
    time.UnlockTime();
    EXPECT_EQ(time.GetTimeStamp(), SharedTime::GetTimestamp());
}

TEST_F(SharedTimeTest, TimestampsOfTheUnixEpoch) {
    Engine::DateTime epoch(1970, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc);
    EXPECT_EQ(TimestampExtension::ToTimestamp(epoch).value, 0);
    // 12345678 ticks / 10000 = 1234.5678 ms, cut to 1234.
    EXPECT_EQ(TimestampExtension::ToTimestamp(epoch.AddTicks(12345678)).value, 1234) << "fractions dropped";

    clock->SetLocalOffset(2LL * 3600 * 10000000);  // local = UTC + 2 h
    Engine::DateTime local(1970, 1, 1, 2, 0, 0, 0, Engine::DateTimeKind::Local);
    EXPECT_EQ(TimestampExtension::ToTimestamp(local).value, 0) << "the same instant in UTC";

    Timestamp earlier(1000), later(2000);
    EXPECT_LT(earlier, later);
    EXPECT_EQ(later.CompareTo(earlier), 1);
    EXPECT_EQ(later.ToString(), "2000");
    EXPECT_EQ(static_cast<std::int64_t>(Timestamp(7)), 7);
    EXPECT_EQ(later.ToDateTime(), epoch.AddSeconds(2));
}
