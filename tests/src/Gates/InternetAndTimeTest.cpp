// The internet check (attempts, pauses, the player's retry, the panel), the request channel that
// flips it, and the time service's clocks.
#include <gtest/gtest.h>

#include "Architecture/Core/View/UIManager.h"
#include "GatesTestSupport.h"
#include "Services/ConcreteServices/Internet/CheckInternetController.h"
#include "Services/ConcreteServices/Internet/CheckInternetUIController.h"
#include "Services/ConcreteServices/Internet/InternetService.h"
#include "Services/ConcreteServices/Time/TimeService.h"
#include "Services/ConcreteServices/Time/Utils.h"
#include "Services/ConcreteServices/Views/LoadingView.h"
#include "engine/core/SceneObject.h"

using namespace GatesTest;
using namespace Services::ConcreteServices;
using Internet::InternetService;
using Internet::InternetSettings;
using Services::Core::ServiceState;
using Time::TimeService;
using TimeUtils = Time::Utils::Utils;

namespace {

class InternetFixture : public GatesFixture {
protected:
    // The returned settings are the same object the service entry holds, so a test can still
    // change them before Start, for example to remove the pauses.
    std::shared_ptr<InternetSettings> AddInternet() {
        auto s = std::make_shared<InternetSettings>();
        s->SyncServer = kTimeUrl;
        Entry("Services.ConcreteServices.Internet.InternetService").AddSetting(s);
        return s;
    }
    // The panel with its refresh button, its target a child object, under a root with a loading view.
    // As at a scene load, the tree is prepared before the views' own enable hooks run.
    void BuildPanel() {
        auto* topObject = Engine::SceneObject::Create("Services");
        topObject->SetActive(false);
        auto* top = topObject->AddComponent<Architecture::Core::View::UIControllerParent>();
        auto* panelObject = Engine::SceneObject::Create("InternetPanel");
        panelObject->GetTransform().SetParent(&top->Owner()->GetTransform());
        ui = panelObject->AddComponent<Internet::CheckInternetUIController>();
        auto* target = Engine::SceneObject::Create("Window");
        target->GetTransform().SetParent(&panelObject->GetTransform());
        ui->panel = target;
        auto* button = Engine::SceneObject::Create("Refresh");
        button->GetTransform().SetParent(&target->GetTransform());
        ui->_refreshButton = button->AddComponent<Engine::Button>();
        auto* loadingObject = Engine::SceneObject::Create("Loading");
        loadingObject->GetTransform().SetParent(&top->Owner()->GetTransform());
        loading = loadingObject->AddComponent<Views::LoadingView>();
        // Runs once the panel and the loading view are both attached below this parent.
        top->Reset();
        root->UIManager()->InitializeView(top);
        topObject->SetActive(true);
    }
    Internet::CheckInternetUIController* ui = nullptr;
    Views::LoadingView* loading = nullptr;
};

}  // namespace

TEST(InternetServiceAnswer, RoundTripBodies) {
    struct Case {
        const char* body;
        bool parses;
    };
    // The quotes may be missing or doubled, and either Z or an offset may end the date. The T and
    // the fraction are required: a space in place of the T fails, and so does a time without its
    // seven decimals. An empty body, quoted or not, has no date.
    for (const Case& c :
         {Case{"\"2024-05-01T12:00:00.0000000Z\"", true}, Case{"2024-05-01T12:00:00.0000000Z", true},
          Case{"\"\"2024-05-01T12:00:00.0000000+02:00\"\"", true}, Case{"\"2024-05-01 12:00:00.0000000Z\"", false},
          Case{"\"2024-05-01T12:00:00Z\"", false}, Case{"\"\"", false}, Case{"", false}})
        EXPECT_EQ(InternetService::ParseRoundTripAnswer(c.body).has_value(), c.parses) << c.body;
}

TEST(InternetServiceAnswer, AttemptPausesGrowUpToTheirMaximum) {
    InternetService s;
    s.AttemptDelaySeconds = 0.5f;
    s.MaxAttemptDelaySeconds = 4.0f;
    EXPECT_EQ(s.AttemptDelay(1), 0.0) << "the first attempt goes at once";
    // The pause starts at 0.5 before the second attempt and doubles: 1 before the third, 4 before
    // the fifth. From there the maximum of 4 holds, as the fifteenth shows.
    EXPECT_EQ(s.AttemptDelay(2), 0.5);
    EXPECT_EQ(s.AttemptDelay(3), 1.0);
    EXPECT_EQ(s.AttemptDelay(5), 4.0);
    EXPECT_EQ(s.AttemptDelay(15), 4.0);
}

TEST_F(InternetFixture, FifteenAttemptsThenThePanelWaitsForThePlayersRetry) {
    // The request itself succeeds, but its body is not a date, and that counts as a failed
    // attempt.
    fake->Set(kTimeUrl, Engine::FakeReply::Ok("not a date"));
    AddInternet();
    Start();
    // Built after Start, so the panel meets a check that is already under way; the next lines
    // expect it to have found its controller.
    BuildPanel();
    auto internet = Service<InternetService>();
    ASSERT_TRUE(ui->IControllerHandler<Internet::CheckInternetController>::Controller());
    EXPECT_TRUE(loading->IsActive()) << "busy while the check runs";

    const double started = runtime->Time().unscaledTime;
    ASSERT_TRUE(RunUntil([&] { return internet->State() == ServiceState::Failed; }));
    EXPECT_EQ(fake->Count(kTimeUrl), InternetService::TimeSyncTryCount);
    // Fifteen attempts have fourteen pauses between them: 0.5, 1 and 2, then eleven of 4, together
    // 47.5 seconds. That is well inside the 300 seconds RunUntil allows.
    EXPECT_GE(runtime->Time().unscaledTime - started, 0.5 + 1 + 2 + 4 * 11) << "the attempts were spaced out";
    EXPECT_TRUE(ui->IsActive()) << "the panel shows while the check has failed";
    EXPECT_FALSE(loading->IsActive());

    // Many idle frames, to show that a failed check does not start again by itself.
    Frames(200);
    EXPECT_EQ(fake->Count(kTimeUrl), InternetService::TimeSyncTryCount) << "no new check before the player asks";

    fake->Set(kTimeUrl, Engine::FakeReply::Ok(kDate));
    ui->_refreshButton->OnClick().Invoke();
    ASSERT_TRUE(RunUntil([&] { return internet->State() == ServiceState::Success; }));
    EXPECT_EQ(fake->Count(kTimeUrl), InternetService::TimeSyncTryCount + 1) << "a healthy endpoint takes one request";
    EXPECT_FALSE(ui->IsActive());
}

// The body holds a valid date, so the failure can come from the 503 status alone.
TEST_F(InternetFixture, HttpErrorWithDateBodyFailsAndRetryFlagBeforeWaitStartsAtOnce) {
    fake->Set(kTimeUrl, Engine::FakeReply::Status(503, kDate));
    auto s = AddInternet();
    // Without pauses the fifteen attempts follow one another quickly, but their number stays the
    // same.
    s->AttemptDelaySeconds = 0;
    Start();
    auto internet = Service<InternetService>();
    ASSERT_TRUE(RunUntil([&] { return internet->State() == ServiceState::Failed; }));
    EXPECT_EQ(fake->Count(kTimeUrl), 15);
    // No frame runs between the failure and this call, so the request to retry has to be
    // remembered until the initialization looks for it.
    internet->Retry();  // pressed before the waiting initialization looks
    fake->Set(kTimeUrl, Engine::FakeReply::Ok(kDate));
    ASSERT_TRUE(RunUntil([&] { return internet->State() == ServiceState::Success; }, 50));
}

TEST_F(InternetFixture, AFailedTimeRequestFlipsTheInternetServiceToItsPanel) {
    // Queued replies are used up first and in order; the reply given to Set answers the requests
    // after them.
    fake->Queue(kTimeUrl, Engine::FakeReply::Ok(kDate));                                           // the internet check
    fake->Queue(kTimeUrl, Engine::FakeReply::NetworkError("Cannot connect to destination host"));  // the time request
    fake->Set(kTimeUrl, Engine::FakeReply::Ok(kDate));
    AddInternet();
    Entry("Services.ConcreteServices.Time.TimeService");
    Start();
    BuildPanel();
    auto internet = Service<InternetService>();
    auto time = Service<TimeService>();
    ASSERT_TRUE(RunUntil([&] { return time->State() == ServiceState::Failed; }, 100));
    // The time service met the network error, yet the internet service changes from Success to
    // Failed too, which brings up its panel.
    EXPECT_EQ(internet->State(), ServiceState::Failed);
    EXPECT_TRUE(ui->IsActive());
    Frames(50);
    // The two requests are the successful check and the failed time request. Nothing more is sent
    // until the player presses the button.
    EXPECT_EQ(fake->Count(kTimeUrl), 2) << "start-up waits on the internet panel";

    // One press is enough for both services: the internet check passes again and the time service
    // then gets its date.
    ui->_refreshButton->OnClick().Invoke();
    ASSERT_TRUE(RunUntil([&] { return time->State() == ServiceState::Success; }, 100));
    EXPECT_EQ(internet->State(), ServiceState::Success);
}

TEST_F(InternetFixture, SynchronizedClockRunsFiveSecondsBehindTheServerInLocalTime) {
    // The offset is set before the services start, so the server's 12:00 UTC has to be read as
    // 14:00 local time.
    clock->SetLocalOffset(2 * Engine::TimeSpan::TicksPerHour);
    fake->Set(kTimeUrl, Engine::FakeReply::Ok(kDate));
    AddInternet();
    Entry("Services.ConcreteServices.Time.TimeService");
    Start();
    auto time = Service<TimeService>();
    ASSERT_TRUE(RunUntil([&] { return time->State() == ServiceState::Success; }, 100));

    const Engine::DateTime serverLocal(2024, 5, 1, 14, 0, 0);  // 12:00 UTC seen two hours ahead
    const std::int64_t server = TimeUtils::ToEpochTime(serverLocal);
    // Timestamps are in milliseconds, so 5000 is the five seconds the clock stays behind.
    EXPECT_EQ(TimeService::GetTimestamp(), server - 5000) << "the device clock stood still during the request";
    clock->Advance(2.5);
    // From here the device clock carries the time on: 2.5 seconds add 2500, which leaves it 2500
    // behind the original server time, as the last check also expects.
    EXPECT_EQ(TimeService::GetTimestamp(), server - 5000 + 2500);
    EXPECT_EQ(TimeService::GetDateTimestamp(), TimeService::GetDateNow());
    EXPECT_EQ(TimeService::GetDateNow(), TimeUtils::ToEpochDateTime(server - 2500));
}

TEST_F(InternetFixture, TimeServiceFailsOnADateThatIsNotRoundTrip) {
    // The first reply passes the internet check. The requests after it get a date with a space and
    // no fraction, which the time service does not accept.
    fake->Queue(kTimeUrl, Engine::FakeReply::Ok(kDate));
    fake->Set(kTimeUrl, Engine::FakeReply::Ok("\"2024-05-01 12:00:00\""));
    AddInternet();
    Entry("Services.ConcreteServices.Time.TimeService");
    Start();
    auto time = Service<TimeService>();
    // One request belongs to the internet check, so four mean that the time service has asked at
    // least three times.
    ASSERT_TRUE(RunUntil([&] { return fake->Count(kTimeUrl) >= 4; }, 100))
        << "the time service keeps failing and is retried";
    EXPECT_NE(time->State(), ServiceState::Success);
    // A reply did arrive, so a bad date in it must not be taken for a lost connection, and the
    // internet service stays as it was.
    EXPECT_EQ(Service<InternetService>()->State(), ServiceState::Success) << "the transport did not fail";
}

TEST_F(InternetFixture, WithoutInternetServiceTheDeviceClockIsUsedAtOnce) {
    Entry("Services.ConcreteServices.Time.TimeService");
    Start();
    auto time = Service<TimeService>();
    // Five frames are enough because there is no request to wait for.
    ASSERT_TRUE(RunUntil([&] { return time->State() == ServiceState::Success; }, 5));
    EXPECT_EQ(TimeService::GetTimestamp(), TimeUtils::ToEpochTime(Engine::DateTime::Now()));
    // The fake transport is installed and would have logged a request, so an empty log proves that
    // none was sent.
    EXPECT_EQ(fake->Log().size(), 0u);
}
