// The phone back-end of the notification service over the in-process centre: channel compare rules,
// start-up, sending and Resend of delivered vs pending notifications.
#include <gtest/gtest.h>

#include <memory>

#include "Services/ConcreteServices/Notifications/AndroidNotificationsBehaviour.h"
#include "Services/ConcreteServices/Notifications/DummyNotificationService.h"
#include "Services/ConcreteServices/Notifications/NotificationChannelConfig.h"
#include "engine/core/Clock.h"
#include "platform/Notifications/NotificationCenter.h"
#include "support/EngineFixture.h"

using namespace Services::ConcreteServices;
using Engine::DateTime;
using Platform::NotificationStatus;

namespace {
// Tests run the back-end over an in-process centre and read results from the centre, so they check
// what would reach the device and not just the back-end's own records.
class Android : public Testing::EngineFixture {
protected:
    Android() : center(std::make_shared<Platform::NotificationCenter>()), backend(center) {}

    // The fire time counts from the current engine time, so a test makes a notification due by
    // advancing the clock: In(1) is due after Advance(5).
    static NotificationParams In(double seconds, const std::string& title = "Daily reward!") {
        NotificationParams n;
        n.Title = title;
        n.Message = "It will be lost later.";
        n.FireTime = DateTime::Now().AddSeconds(seconds);
        return n;
    }

    // Declared before the back-end because members are built in this order and the back-end's
    // constructor takes the centre. Ownership is shared, so a test can put a second back-end over
    // the same centre.
    std::shared_ptr<Platform::NotificationCenter> center;
    AndroidNotificationsBehaviour backend;
};
}  // namespace

TEST(NotificationRecords, VibrationEqualityAndText) {
    // Only the common length is compared: {0, 200} and {0, 100, 100, 100} differ at the second
    // value. The empty pattern is the exception, as it equals another empty one but not {0}.
    struct Case {
        std::vector<int> a, b;
        bool equal;
    } cases[] = {
        {{0, 100}, {0, 100, 100, 100}, true},  // the shorter pattern decides
        {{0, 100, 100, 100}, {0, 100}, true}, {{0, 200}, {0, 100, 100, 100}, false}, {{}, {}, true}, {{}, {0}, false},
    };
    for (auto& c : cases) {
        EXPECT_EQ(NotificationVibrate{c.a} == NotificationVibrate{c.b}, c.equal);
        EXPECT_EQ(NotificationVibrate{c.a} != NotificationVibrate{c.b}, !c.equal);
    }
    EXPECT_EQ((NotificationVibrate{{0, 100, 250}}.ToString()), "0,100,250");
    EXPECT_EQ(NotificationVibrate{}.ToString(), "");
    // A name of blanks counts as no sound and is written as empty text.
    EXPECT_FALSE(NotificationSound("  ").HasSound());
    EXPECT_EQ(NotificationSound("  ").ToString(), "");
    EXPECT_TRUE(static_cast<bool>(NotificationSound("ding")));
}

TEST(NotificationRecords, GeneralChannelDefaults) {
    // Stored as the params type, so the defaults are checked in the form that a channel read back
    // from the back-end also has.
    NotificationChannelParams p = NotificationChannelConfig("General");
    EXPECT_EQ(p.Name, "General");
    EXPECT_EQ(p.Description, "For general notifications");
    EXPECT_EQ(p.Importance, Importance::High);
    EXPECT_EQ(p.LockScreenVisibility, LockScreenVisibility::Public);
    EXPECT_TRUE(p.CanShowBadge);
    EXPECT_FALSE(p.CanByPassDontDisturb);
    EXPECT_FALSE(p.NotificationLight.IsEnabled);
    // The light has a colour even while it is switched off.
    EXPECT_EQ(p.NotificationLight.Color.r, 1.0f);
    EXPECT_EQ(p.NotificationVibrate.Vibrations, (std::vector<int>{0, 100, 100, 100}));
    EXPECT_FALSE(p.NotificationSound.HasSound());
}

TEST_F(Android, ChannelIsRegisteredOnceAndOnlyRealDifferencesReRegister) {
    NotificationChannelConfig config("General");
    backend.Create("General", config);
    backend.Create("General", config);
    EXPECT_EQ(center->ChannelRegistrations(), 1);

    config.NotificationSound = "chime";  // not compared
    config.NotificationLightOnMS = 500;  // not compared
    backend.Create("General", config);
    EXPECT_EQ(center->ChannelRegistrations(), 1);

    // The badge is compared, so this change costs one deletion and one new registration: the count
    // goes from 1 to 2.
    config.CanShowBadge = false;
    backend.Create("General", config);
    EXPECT_EQ(center->ChannelDeletions(), 1);
    EXPECT_EQ(center->ChannelRegistrations(), 2);
    const auto* registered = center->FindChannel("General");
    ASSERT_NE(registered, nullptr);
    EXPECT_FALSE(registered->CanShowBadge);
    // The centre holds plain numbers: High arrives as 4 and Public as 1.
    EXPECT_EQ(registered->Importance, 4);
    EXPECT_EQ(registered->LockScreenVisibility, 1);
    EXPECT_TRUE(registered->EnableVibration);
    EXPECT_EQ(registered->VibrationPattern, (std::vector<std::int64_t>{0, 100, 100, 100}));
    EXPECT_EQ(registered->Description, "For general notifications");

    backend.RemoveChannel("General");
    // The second removal finds no channel and deletes nothing, so the total is 2: one from the
    // badge change and one from here.
    backend.RemoveChannel("General");
    EXPECT_EQ(center->ChannelDeletions(), 2);
    EXPECT_FALSE(backend.HasChannel("General"));
}

TEST_F(Android, StartUpAsksPermissionReadsDeviceChannelsAndClearsTheScreen) {
    {
        // A separate back-end stands in for an earlier run. It is gone at the end of the block,
        // but its channel and notification stay in the centre.
        AndroidNotificationsBehaviour lastRun(center);
        lastRun.Create("General", NotificationChannelConfig("General"));
        lastRun.Send("General", In(1));
    }
    clock->Advance(5);
    ASSERT_EQ(center->Displayed().size(), 1u);

    // This back-end has created no channel itself; what it knows about "General" after this call
    // was read from the centre.
    backend.Initialize().Result();
    EXPECT_EQ(center->PermissionRequests(), std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"});
    EXPECT_TRUE(center->Displayed().empty());
    ASSERT_TRUE(backend.HasChannel("General"));
    const auto& read = backend.Channels().at("General");
    // The channel was registered with its badge on, yet it reads back as off, so a channel that
    // was read is not a full copy of its configuration.
    EXPECT_FALSE(read.CanShowBadge);
    EXPECT_FALSE(read.NotificationSound.HasSound());
    EXPECT_EQ(read.Importance, Importance::High);
    EXPECT_TRUE(read.NotificationLight.IsEnabled);  // the channel's switched-on state

    // Read without its badge, the same configuration registers again.
    const int before = center->ChannelRegistrations();
    backend.Create("General", NotificationChannelConfig("General"));
    EXPECT_EQ(center->ChannelRegistrations(), before + 1);

    center->GrantPermission("android.permission.POST_NOTIFICATIONS");
    AndroidNotificationsBehaviour granted(center);
    granted.Initialize().Result();
    // The count belongs to the shared centre: it stays at 1 because the new back-end finds the
    // permission granted and does not ask.
    EXPECT_EQ(center->PermissionRequests().size(), 1u);
}

TEST_F(Android, SendingNeedsACreatedChannel) {
    // EXPECT_THROW checks only the exception's type. The inner catch checks the text and then
    // rethrows, as the outer check would otherwise see no exception.
    EXPECT_THROW(
        {
            try {
                backend.Send("General", In(10));
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Channel not created");
                throw;
            }
        },
        std::runtime_error);
    backend.Create("General", NotificationChannelConfig("General"));
    // The form with a caller-chosen id throws even though the channel now exists; ids come from
    // the centre through the form below.
    EXPECT_THROW(backend.Send(7, "General", In(10)), NotImplementedException);
    const int id = backend.Send("General", In(10));
    const auto* entry = center->Find(id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->ChannelId, "General");
    EXPECT_EQ(entry->Notification.Title, "Daily reward!");
    EXPECT_EQ(entry->Notification.Text, "It will be lost later.");
}

TEST_F(Android, ResendReplacesAPendingOneAndSendsAShownOneAsNew) {
    backend.Create("General", NotificationChannelConfig("General"));
    const int pending = backend.Send("General", In(100, "old"));
    // While the first is still pending, Resend keeps its id and replaces its content, so one entry
    // remains and not two.
    EXPECT_EQ(backend.Resend(pending, "General", In(200, "new")), pending);
    ASSERT_EQ(center->Pending().size(), 1u);
    EXPECT_EQ(center->Pending()[0].Notification.Title, "new");

    // The replacement was due after 200 seconds, so 300 takes it past delivery.
    clock->Advance(300);
    EXPECT_EQ(center->Status(pending), NotificationStatus::Delivered);
    // A delivered notification is not rewritten: the new one gets its own id and the shown one
    // stays as it is.
    const int again = backend.Resend(pending, "General", In(60, "again"));
    EXPECT_NE(again, pending);
    EXPECT_EQ(center->Status(again), NotificationStatus::Scheduled);
    EXPECT_EQ(center->Status(pending), NotificationStatus::Delivered);

    // Taking a delivered notification off the screen makes the centre forget its id, while Remove
    // below cancels one that is still scheduled.
    backend.RemoveDisplayedOnly(pending);
    EXPECT_EQ(center->Status(pending), NotificationStatus::Unknown);
    backend.Remove(again);
    EXPECT_TRUE(center->Pending().empty());
}

TEST_F(Android, StandByBackEndAnswersMinusOne) {
    DummyNotificationService dummy;
    dummy.Initialize().Result();
    EXPECT_FALSE(dummy.HasChannel("General"));
    // The stand-by back-end needs no channel: where the phone back-end throws, it answers -1,
    // which stands for no notification. Only the form with a caller-chosen id throws, as it does
    // on the phone.
    EXPECT_EQ(dummy.Send("General", NotificationParams{}), -1);
    EXPECT_EQ(dummy.Resend(3, "General", NotificationParams{}), -1);
    EXPECT_THROW(dummy.Send(3, "General", NotificationParams{}), NotImplementedException);
}
