// The daily-reward reminder across runs: one pending notification after repeated scheduling, and a
// reminder stored by an earlier run cancelled by Create and by Delete.
#include <gtest/gtest.h>

#include <memory>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "Services/ConcreteServices/Notifications/AndroidNotificationsBehaviour.h"
#include "Services/Core/ServicesSettings.h"
#include "Systems/TimeManager/AutoSavingNotification.h"
#include "Systems/TimeManager/AutoSavingTimePrefs.h"
#include "Systems/TimeManager/SavedNotification.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/Invariant.h"
#include "platform/Notifications/NotificationCenter.h"
#include "support/EngineFixture.h"

using namespace Services::ConcreteServices;
using Engine::Prefs;
using Systems::TimeManager::AutoSavingNotification;
using Systems::TimeManager::AutoSavingTimePrefs;
using Systems::TimeManager::SavedNotification;

namespace {
// Checks reminders that must survive a restart, using an in-memory prefs store and a notification
// center that stands for the device. The fixture owns both, while NewRun builds a fresh service
// over the same center, so a simulated restart loses the objects but keeps the stored keys and the
// pending notifications. AutoSavingNotification is tested for replacing and cancelling through its
// stored id, SavedNotification for sending once per key, and AutoSavingTimePrefs for keeping a
// date.
constexpr const char* Key = "notification_yliad";

class Reminder : public Testing::EngineFixture {
protected:
    Reminder()
        : center(std::make_shared<Platform::NotificationCenter>()),
          previousPrefs(Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>())) {}
    // SetStore returned the store it replaced. Putting that one back keeps the keys written here
    // out of other tests.
    ~Reminder() override { Prefs::SetStore(previousPrefs); }

    // A run of the game: a fresh notification service over the same device.
    std::shared_ptr<NotificationService> NewRun() {
        auto service = std::make_shared<NotificationService>();
        service->SetSettings(
            std::make_shared<NotificationServiceSettings>(std::make_shared<AndroidNotificationsBehaviour>(center)));
        // A failed start is reported here, but the service is still returned and the test goes on.
        EXPECT_TRUE(service->Initialize().Result());
        return service;
    }
    // The order matters: Delete cancels the reminder of the previous reward before Create
    // schedules the new one.
    static void Reward(AutoSavingNotification& n) {
        n.Delete();
        n.Create("Daily reward!", "It will be lost later.", AutoSavingNotification::DAY_LONG_SECONDS);
    }
    std::vector<std::string> PendingTitles() {
        std::vector<std::string> titles;
        for (auto& e : center->Pending()) titles.push_back(e.Notification.Title);
        return titles;
    }

    std::shared_ptr<Platform::NotificationCenter> center;
    std::shared_ptr<Engine::PrefsStore> previousPrefs;
};
}  // namespace

TEST_F(Reminder, TwoCreatesInOneRunLeaveOnePendingOnTheGeneralChannel) {
    AutoSavingNotification reminder(NewRun(), Key);
    EXPECT_TRUE(log.Has("[AutoSavingTime] Create Event notification_yliad"));
    reminder.Create("first", "m", 86400);
    reminder.Create("second", "m", 86400);
    // The second Create cancels the first notification, so they do not pile up.
    EXPECT_EQ(PendingTitles(), std::vector<std::string>{"second"});
    const auto pending = center->Pending()[0];
    EXPECT_EQ(pending.ChannelId, "General");
    // The id is stored as decimal text. It is the only link a later run has to the notification it
    // must cancel.
    EXPECT_EQ(Prefs::GetString(Key), Engine::Invariant::FormatInt(pending.Id));
    // An exact match is possible because the fixture's clock moves only when a test advances it.
    EXPECT_EQ(pending.Notification.FireTime, Engine::DateTime::Now().AddSeconds(86400));
    const auto* channel = center->FindChannel("General");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->Description, "For general notifications");

    // Moves the clock exactly to the fire time, which is enough for the notification to go from
    // pending to displayed.
    clock->Advance(86400);
    EXPECT_TRUE(center->Pending().empty());
    EXPECT_EQ(center->Displayed().size(), 1u);
}

TEST_F(Reminder, CreateInANewRunReplacesTheEarlierRunsReminder) {
    {
        AutoSavingNotification reminder(NewRun(), Key);
        reminder.Create("run 1", "m", 86400);
    }
    // Only 3600 of the 86400 seconds pass, so the first reminder is still pending and must be
    // cancelled, not merely expire.
    clock->Advance(3600);
    AutoSavingNotification reminder(NewRun(), Key);
    // A stored id from an earlier run does not make a new object count as loaded, yet Create still
    // uses that id to cancel.
    EXPECT_FALSE(reminder.IsLoaded());
    reminder.Create("run 2", "m", 86400);
    EXPECT_EQ(PendingTitles(), std::vector<std::string>{"run 2"});
}

TEST_F(Reminder, DeleteInANewRunCancelsTheStoredReminder) {
    {
        AutoSavingNotification reminder(NewRun(), Key);
        reminder.Create("run 1", "m", 86400);
    }
    AutoSavingNotification reminder(NewRun(), Key);
    reminder.Delete();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[TimeEvent] Timer Delete notification_yliad"));
    EXPECT_TRUE(center->Pending().empty());  // no stray reminder from the earlier run
    EXPECT_FALSE(Prefs::HasKey(Key));
    EXPECT_FALSE(reminder.IsLoaded());

    // The reward path of the next run: delete, then create.
    AutoSavingNotification next(NewRun(), Key);
    // Rewarding twice in one run shows that each round removes what the round before it scheduled,
    // leaving one reminder.
    Reward(next);
    Reward(next);
    EXPECT_EQ(PendingTitles(), std::vector<std::string>{"Daily reward!"});
}

TEST_F(Reminder, OddStoredIdsAndAServiceWithoutSettings) {
    AutoSavingNotification reminder(NewRun(), Key);
    reminder.Delete();  // nothing remembered: only the key goes
    EXPECT_FALSE(Prefs::HasKey(Key));

    // Text that is not a number gives no id to cancel, and it must not stop the new reminder.
    Prefs::SetString(Key, "not-an-id");
    AutoSavingNotification odd(NewRun(), Key);
    odd.Create("new", "m", 60);  // nothing to cancel; scheduled anyway
    EXPECT_EQ(PendingTitles(), std::vector<std::string>{"new"});

    auto unset = std::make_shared<NotificationService>();
    AutoSavingNotification standBy(unset, "other_key");
    // The service has no settings and was never initialized, so its send answers -1. That answer
    // is stored like a real id, and no failure is logged.
    standBy.Create("t", "m", 60);
    EXPECT_EQ(Prefs::GetString("other_key"), "-1");
    EXPECT_EQ(log.Failures(), 0);
}

TEST_F(Reminder, SavedNotificationSchedulesOncePerKey) {
    auto service = NewRun();
    SavedNotification first("welcome", "Hello", "m", 60, service);
    EXPECT_EQ(first.NotificationId(), "welcome");
    // The key written by the first object marks the reminder as sent, so this one only loads it.
    // The pending title stays "Hello", not "Hello again".
    SavedNotification second("welcome", "Hello again", "m", 60, service);
    EXPECT_EQ(PendingTitles(), std::vector<std::string>{"Hello"});
    EXPECT_TRUE(second.IsLoaded());

    SavedNotification withoutRoot("lonely", "t", "m", 60);  // no architecture root: nothing is sent
    // The stored value is the key itself, not a device id, and it is written even though nothing
    // was sent. The one pending notification is still "welcome".
    EXPECT_EQ(Prefs::GetString("lonely"), "lonely");
    EXPECT_EQ(center->Pending().size(), 1u);
}

TEST_F(Reminder, SavedNotificationSendsThroughTheRootsServicesManager) {
    auto services = std::make_shared<Services::Core::ServicesSettings>();
    // The entry names the service by its registered type name, and its settings must be attached
    // before the entry is moved into the list.
    Services::Core::ServiceSettings entry("Services.ConcreteServices.NotificationService", true);
    entry.AddSetting(
        std::make_shared<NotificationServiceSettings>(std::make_shared<AndroidNotificationsBehaviour>(center)));
    services->Add(std::move(entry));
    auto collection = std::make_shared<Game::GameSetups::SettingsCollection>();
    collection->SettingsList().push_back(services);
    {
        Engine::Runtime::Batch batch(*runtime);  // hooks run once the builder has set the fields
        Engine::SceneObject::Create("Root")->AddComponent<AppRoot::ApplicationManager>()->SettingsCollection =
            collection;
    }
    Frames(3);  // the notification service starts
    // No service is passed, so the notification has to find the one started by the root.
    SavedNotification welcome("welcome", "Hello", "m", 60);
    EXPECT_EQ(PendingTitles(), std::vector<std::string>{"Hello"});
    EXPECT_EQ(Prefs::GetString("welcome"), "welcome");
}

TEST_F(Reminder, TimePrefsKeepAStartDate) {
    AutoSavingTimePrefs prefs("SALE_START");
    EXPECT_FALSE(prefs.IsInitialized());
    prefs.SetStartTime(Engine::DateTime(2020, 1, 2, 3, 4, 5));
    // The text puts the month first: 2 January is stored as 01/02/2020.
    EXPECT_EQ(Prefs::GetString("SALE_START"), "01/02/2020 03:04:05");
    AutoSavingTimePrefs again("SALE_START");
    // The second object finds the stored text while it is being constructed and logs it, so no
    // SetStartTime call is needed.
    EXPECT_TRUE(log.Has("[AutoSavingTime] Create Event| Key : SALE_START , Value 01/02/2020 03:04:05"));
    EXPECT_EQ(again.StartTime(), Engine::DateTime(2020, 1, 2, 3, 4, 5));
    EXPECT_TRUE(again.IsStarted());
    again.Delete();
    EXPECT_FALSE(Prefs::HasKey("SALE_START"));
}
