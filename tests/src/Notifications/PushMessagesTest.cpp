// Push messages: the flat text parser, batching, the 10-second poller over the push client, and the
// quiet-hours rule in device local time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Services/ConcreteServices/Push/AndroidPushService.h"
#include "Services/ConcreteServices/Push/PushMessageRemote.h"
#include "Services/ConcreteServices/Push/PushUpdater.h"
#include "Services/ConcreteServices/Push/PushUtility.h"
#include "engine/core/SceneObject.h"
#include "platform/Notifications/PushClient.h"
#include "support/EngineFixture.h"

using namespace Services::ConcreteServices;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

TEST(PushParser, TitleBodyAndDataFields) {
    PushMessageRemote remote(nullptr);
    RemoteData d = remote.HandleMessage("gcm.notification.title=Hi, gcm.notification.body=Come back , reward = 5");
    EXPECT_EQ(d.Title, "Hi");
    EXPECT_EQ(d.Message, "Come back");
    EXPECT_EQ(d.MessageID, "");
    EXPECT_EQ(d.RecievedData, (std::map<std::string, std::string>{{"reward", "5"}}));
}

TEST(PushParser, OddFields) {
    Testing::LogCapture log;
    PushMessageRemote remote(nullptr);
    // Ignored words anywhere in a key; a repeated key keeps its last value; empty fields are skipped;
    // a value may hold an equals sign; a field without one keeps its key with an empty value.
    RemoteData d = remote.HandleMessage(
        "from=server,collapse_key=x,google.sent_time=1,android_id=2,reward=5,,reward=7,url=a?b=c, flag,"
        "gcm.notification.title=First,gcm.notification.title=Second");
    EXPECT_EQ(d.Title, "Second");
    EXPECT_EQ(d.Message, "");
    EXPECT_EQ(d.RecievedData, (std::map<std::string, std::string>{{"reward", "7"}, {"url", "a?b=c"}, {"flag", ""}}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "Field without a value: flag"));
}

TEST(PushParser, BatchesAreFlushedByTheEmptyCall) {
    std::vector<std::vector<RemoteData>> batches;
    PushMessageRemote remote([&](const std::vector<RemoteData>& b) { batches.push_back(b); });
    remote.OnMessageLoaded("");
    EXPECT_TRUE(batches.empty());
    remote.OnMessageLoaded("a=1");
    remote.OnMessageLoaded("gcm.notification.title=T");
    EXPECT_TRUE(batches.empty());
    remote.OnMessageLoaded("");
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].size(), 2u);
    EXPECT_EQ(batches[0][1].Title, "T");
    EXPECT_EQ(remote.CollectedCount(), 0u);
    remote.OnMessageLoaded("");
    EXPECT_EQ(batches.size(), 1u);
}

TEST(PushParser, UnixMillisecondsFromTheEpochInUtc) {
    DateTime d = PushMessageRemote::UnixToDateTime(1700000000123);
    EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(d.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2023-11-14 22:13:20.123");
}

namespace {
class PushPolling : public Testing::EngineFixture {};
}  // namespace

TEST_F(PushPolling, UpdaterPollsEveryTenSecondsAndBroadcasts) {
    auto client = std::make_shared<Platform::PushClient>();
    auto* updater = Engine::SceneObject::Create("Push")->AddComponent<PushUpdater>();
    auto remote = std::make_shared<PushMessageRemote>(
        [updater](const std::vector<RemoteData>& d) { updater->OnRemoteMsgRecieved(d); });
    remote->AttachClient(client);
    updater->SetRemoteBehavior(remote);

    std::vector<std::string> titles;
    auto token = PushUpdater::OnRemoteMessageRecievedEvent.Add([&](const std::vector<RemoteData>& batch) {
        for (auto& m : batch) titles.push_back(m.Title);
    });
    client->Receive("gcm.notification.title=A");
    Frame(1.0f);  // the poller starts on the first frame and polls without delay
    Frame(1.0f);
    EXPECT_EQ(titles, std::vector<std::string>{"A"});
    EXPECT_TRUE(log.Has("invoke callback in push controller"));

    client->Receive("gcm.notification.title=B");
    Frames(8, 1.0f);
    EXPECT_EQ(titles.size(), 1u);
    Frame(1.0f);  // ten seconds after the first poll
    EXPECT_EQ(titles, (std::vector<std::string>{"A", "B"}));
    PushUpdater::OnRemoteMessageRecievedEvent.Remove(token);
}

TEST_F(PushPolling, ListenerSubscribesWhileEnabledAndUpdaterWithoutBackEndDoesNothing) {
    auto* obj = Engine::SceneObject::Create("Listen");
    auto* listener = obj->AddComponent<PushListener>();
    EXPECT_EQ(PushUpdater::OnRemoteMessageRecievedEvent.Count(), 1u);
    listener->SetEnabled(false);
    EXPECT_EQ(PushUpdater::OnRemoteMessageRecievedEvent.Count(), 0u);
    auto* updater = obj->AddComponent<PushUpdater>();
    Frames(12, 1.0f);
    updater->UpdateRemoteMessages();
    EXPECT_EQ(log.Failures(), 0);
}

namespace {
class QuietHours : public Testing::EngineFixture {
protected:
    // Local 15:00 on 2024-03-10, two hours ahead of UTC.
    QuietHours() {
        clock->SetLocalOffset(2 * TimeSpan::TicksPerHour);
        clock->SetUtc(DateTime(2024, 3, 10, 13, 0, 0).Ticks());
    }
    static DateTime Local(int day, int h, int m) { return DateTime(2024, 3, day, h, m, 0, 0, DateTimeKind::Local); }
};
}  // namespace

TEST_F(QuietHours, NightFireTimesMoveToTenInTheMorning) {
    struct Case {
        DateTime in;
        DateTime out;
    } cases[] = {
        {Local(10, 23, 30), Local(11, 10, 0)},  // late tonight
        {Local(11, 3, 0), Local(11, 10, 0)},    // early tomorrow
        {Local(10, 6, 0), Local(10, 10, 0)},    // early today
        {Local(10, 23, 0), Local(10, 23, 0)},   // quiet hours start strictly after 23:00
        {Local(11, 10, 0), Local(11, 10, 0)},   // and end strictly before 10:00
        {Local(12, 2, 0), Local(12, 2, 0)},     // the day after tomorrow is left alone
        {Local(10, 16, 0), Local(10, 16, 0)},
    };
    for (auto& c : cases) {
        DateTime out = PushUtility::SetSilent(c.in);
        EXPECT_EQ(out.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(out, c.out.ToUniversalTime()) << c.in.ToString();
    }
    // A UTC fire time is judged by its local hour: 21:30 UTC is 23:30 here.
    EXPECT_EQ(PushUtility::SetSilent(DateTime(2024, 3, 10, 21, 30, 0, 0, DateTimeKind::Utc)),
              Local(11, 10, 0).ToUniversalTime());
}

TEST_F(QuietHours, LocalPushOnlyLooksAtFutureFireTimes) {
    AndroidPushService push;
    push.CreatePush("t", "m", DateTime::UtcNow().AddSeconds(-1));
    EXPECT_EQ(push.LastSilencedTime(), DateTime::MinValue());
    push.CreatePush("t", "m", Local(10, 23, 30));
    EXPECT_EQ(push.LastSilencedTime(), Local(11, 10, 0).ToUniversalTime());
}
