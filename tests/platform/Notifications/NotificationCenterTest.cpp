// The in-process notification centre: delivery against the device clock, ids, cancelling, permission;
// and the push client's batches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/text/DateTime.h"
#include "platform/Notifications/NotificationCenter.h"
#include "platform/Notifications/PushClient.h"

using Engine::DateTime;
using Engine::TimeSpan;
using Platform::LocalNotification;
using Platform::NotificationCenter;
using Platform::NotificationStatus;

namespace {
// Puts a hand-driven clock in place of the engine's for each test, so time moves only when a test
// advances it and no test has to sleep.
class Center : public ::testing::Test {
protected:
    // SetSource hands back the source it replaces, which is kept for the destructor. `clock` must
    // be declared before `previous`, whose initialiser uses it, and both before `center`, which is
    // thus built under the test clock.
    Center() : clock(std::make_shared<Engine::TestClockSource>()), previous(Engine::Clock::SetSource(clock)) {}
    ~Center() override { Engine::Clock::SetSource(previous); }

    LocalNotification In(double seconds, const std::string& title = "t") {
        LocalNotification n;
        n.Title = title;
        // Counted from the current test time in UTC. A negative value gives a time already past,
        // which counts as due at once.
        n.FireTime = DateTime::UtcNow().AddSeconds(seconds);
        return n;
    }

    std::shared_ptr<Engine::TestClockSource> clock;
    std::shared_ptr<Engine::ClockSource> previous;
    NotificationCenter center;
};
}  // namespace

// Nothing is called to deliver the notification: moving the clock and asking again is enough.
TEST_F(Center, ScheduledUntilTheClockReachesTheFireTimeThenDelivered) {
    const int id = center.Send(In(60), "General");
    EXPECT_EQ(center.Status(id), NotificationStatus::Scheduled);
    clock->Advance(59);
    EXPECT_EQ(center.Status(id), NotificationStatus::Scheduled);
    EXPECT_TRUE(center.Displayed().empty());
    // The second advance makes exactly 60 seconds, so a notification is due at its fire time and
    // not just after it.
    clock->Advance(1);
    EXPECT_EQ(center.Status(id), NotificationStatus::Delivered);
    ASSERT_EQ(center.Displayed().size(), 1u);
    EXPECT_TRUE(center.Pending().empty());
    // An id that was never handed out reads as Unknown.
    EXPECT_EQ(center.Status(id + 100), NotificationStatus::Unknown);
}

// With the device two hours ahead, a local time 30 minutes away would look 150 minutes away if it
// were taken for UTC, and the last check would still find it scheduled.
TEST_F(Center, LocalFireTimesAreReadInTheDeviceZone) {
    clock->SetLocalOffset(2 * TimeSpan::TicksPerHour);
    LocalNotification n;
    n.FireTime = DateTime::Now().AddMinutes(30);  // local kind
    const int id = center.Send(n, "c");
    // Advance takes seconds, so this is 29 minutes; the next 60 seconds reach the half hour.
    clock->Advance(29 * 60);
    EXPECT_EQ(center.Status(id), NotificationStatus::Scheduled);
    clock->Advance(60);
    EXPECT_EQ(center.Status(id), NotificationStatus::Delivered);
}

TEST_F(Center, SendWithIdReplacesAndLaterIdsDoNotCollide) {
    const int first = center.Send(In(60, "a"), "c");
    // Reuses a taken id. The old entry must go, leaving one pending with the new title.
    center.SendWithId(In(120, "b"), "c", first);
    ASSERT_EQ(center.Pending().size(), 1u);
    EXPECT_EQ(center.Pending()[0].Notification.Title, "b");
    // Picks an id well above those handed out so far. The next automatic one must then be past 50,
    // or it could later run into this one.
    center.SendWithId(In(10), "c", 50);
    const int next = center.Send(In(10), "c");
    EXPECT_GT(next, 50);
}

// Each kind of cancel must leave the other kind alone; only CancelAll clears both.
TEST_F(Center, CancellingScheduledDisplayedAndAll) {
    const int shown = center.Send(In(1), "c");
    const int pending = center.Send(In(100), "c");
    // Two seconds are enough to show the first, while the second still has 98 to go.
    clock->Advance(2);
    center.CancelScheduled(shown);  // already shown: stays on screen
    EXPECT_EQ(center.Status(shown), NotificationStatus::Delivered);
    center.CancelDisplayed(pending);  // not shown yet: stays scheduled
    EXPECT_EQ(center.Status(pending), NotificationStatus::Scheduled);
    center.CancelAllDisplayed();
    EXPECT_EQ(center.Status(shown), NotificationStatus::Unknown);
    EXPECT_EQ(center.Status(pending), NotificationStatus::Scheduled);
    center.CancelScheduled(pending);
    EXPECT_EQ(center.Status(pending), NotificationStatus::Unknown);
    center.Send(In(5), "c");
    // Due five seconds ago, so it counts as displayed while the one above is pending. CancelAll
    // therefore has one of each to remove.
    center.Send(In(-5), "c");
    center.CancelAll();
    EXPECT_TRUE(center.Pending().empty());
    EXPECT_TRUE(center.Displayed().empty());
}

// Fires at 10 and 70 seconds and then next at 130. At 75 seconds it has shown twice, yet it fills
// one displayed entry and stays scheduled.
TEST_F(Center, RepeatingNotificationStaysScheduledAfterShowing) {
    auto n = In(10);
    n.RepeatInterval = TimeSpan::FromSeconds(60);
    const int id = center.Send(n, "c");
    clock->Advance(75);
    EXPECT_EQ(center.Status(id), NotificationStatus::Scheduled);
    ASSERT_EQ(center.Displayed().size(), 1u);
    // The next showing at 130 seconds, less the 75 gone by, leaves 55.
    EXPECT_EQ(center.Find(id)->FireUtcTicks, DateTime::UtcNow().Ticks() + 55 * TimeSpan::TicksPerSecond);
}

TEST_F(Center, ChannelsAndPermission) {
    Platform::LocalChannel channel;
    channel.Id = "General";
    channel.Name = "General";
    center.RegisterChannel(channel);
    center.RegisterChannel(channel);
    EXPECT_EQ(center.Channels().size(), 1u);
    // Both calls are counted although the second only replaces the channel. Deletions differ: the
    // second finds nothing and is not counted.
    EXPECT_EQ(center.ChannelRegistrations(), 2);
    center.DeleteChannel("General");
    center.DeleteChannel("General");
    EXPECT_EQ(center.ChannelDeletions(), 1);
    EXPECT_EQ(center.FindChannel("General"), nullptr);

    EXPECT_FALSE(center.HasPermission("p"));
    center.RequestPermission("p");
    // Asking alone grants nothing until SetGrantOnRequest is on. Both requests are recorded, the
    // ungranted one too.
    EXPECT_FALSE(center.HasPermission("p"));
    center.SetGrantOnRequest(true);
    center.RequestPermission("p");
    EXPECT_TRUE(center.HasPermission("p"));
    EXPECT_EQ(center.PermissionRequests().size(), 2u);
}

// Texts stay queued until a fetch with a real callback takes them, and the end mark follows the
// last one.
TEST(PushClient, FetchHandsPendingTextsInOrderThenTheEndMark) {
    Platform::PushClient client;
    std::vector<std::string> seen;
    client.Fetch(nullptr);  // nobody listening: nothing is lost
    client.Receive("a=1");
    client.Receive("b=2");
    client.Fetch(nullptr);
    // The fetch without a callback must leave both texts in the queue.
    EXPECT_EQ(client.PendingCount(), 2u);
    client.Fetch([&](const std::string& m) { seen.push_back(m); });
    EXPECT_EQ(seen, (std::vector<std::string>{"a=1", "b=2", ""}));
    EXPECT_EQ(client.PendingCount(), 0u);
    client.Fetch([&](const std::string& m) { seen.push_back(m); });
    EXPECT_EQ(seen.back(), "");
}
