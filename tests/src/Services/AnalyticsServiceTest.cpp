// The analytics service: listed by name, not necessary, and the road of a bus event and of a direct
// event to the recording back-end.
#include <gtest/gtest.h>

#include "Wrappers/Analytics/AnalyticsService.h"
#include "Services/Core/ServicesManager.h"
#include "ServicesTestSupport.h"
#include "Wrappers/Analytics/AnalyticsController.h"
#include "platform/Analytics/AnalyticsRecorder.h"
#include "support/EngineFixture.h"

using Services::ConcreteServices::Analytics::AnalyticsParam;
using Services::ConcreteServices::Analytics::AnalyticsService;
using Services::ConcreteServices::Analytics::CompleteAnalyticsEvent;
using Params = std::vector<std::pair<std::string, std::string>>;

namespace {

class AnalyticsServiceTest : public Testing::EngineFixture {
protected:
    AnalyticsServiceTest() { Platform::AnalyticsRecorder::SetCurrent(recorder); }
    ~AnalyticsServiceTest() override {
        manager.reset();
        Platform::AnalyticsRecorder::SetCurrent(nullptr);
    }
    ServicesTests::ServicesHarness services;
    std::shared_ptr<Platform::AnalyticsRecorder> recorder = std::make_shared<Platform::AnalyticsRecorder>();
    std::unique_ptr<Services::Core::ServicesManager> manager;
};

TEST_F(AnalyticsServiceTest, BusEventsAndDirectEventsReachTheBackEnd) {
    services.settings.Add(
        Services::Core::ServiceSettings("Services.ConcreteServices.Analytics.AnalyticsService", true));
    manager = std::make_unique<Services::Core::ServicesManager>(*services.bus, services.collection.get(),
                                                                services.controllers,
                                                                std::make_shared<ServicesTests::MemorySerializer>());
    Frames(2);
    auto service = manager->GetService<AnalyticsService>();
    ASSERT_TRUE(service);
    EXPECT_FALSE(service->IsNecessary());
    EXPECT_EQ(service->State(), Services::Core::ServiceState::Success);

    services.bus->PushEvent(
        CompleteAnalyticsEvent("ItemDestroy", {AnalyticsParam("Wood", 4), AnalyticsParam("Broken", true),
                                               AnalyticsParam("Share", 0.25), AnalyticsParam("Where")}));
    services.bus->PushEvent(CompleteAnalyticsEvent("Empty", {}));
    // The menu's three-text form goes the same way.
    Wrappers::Analytics::AnalyticsController::Instance()->Behaviour().PushEvent("Screen", "Menu", "Play");

    ASSERT_EQ(recorder->Events().size(), 3u);
    EXPECT_EQ(recorder->Events()[0].name, "ItemDestroy");
    EXPECT_EQ(recorder->Events()[0].parameters,
              (Params{{"Wood", "4"}, {"Broken", "True"}, {"Share", "0.25"}, {"Where", ""}}));
    EXPECT_TRUE(recorder->Events()[1].parameters.empty());
    EXPECT_EQ(recorder->Events()[2].parameters, (Params{{"Menu", "Play"}}));

    // Once the service is gone the bus's analytics events go nowhere.
    manager.reset();
    service.reset();
    services.bus->PushEvent(CompleteAnalyticsEvent("Late", {}));
    EXPECT_EQ(recorder->Count("Late"), 0);
}

TEST(AnalyticsRecorder, KeepsTheLatestEventsAndCountsAll) {
    Platform::AnalyticsRecorder recorder;
    for (std::size_t i = 0; i < Platform::AnalyticsRecorder::MaxKept + 5; ++i)
        recorder.LogEvent("E" + std::to_string(i));
    EXPECT_EQ(recorder.TotalCount(), Platform::AnalyticsRecorder::MaxKept + 5);
    EXPECT_EQ(recorder.Events().size(), Platform::AnalyticsRecorder::MaxKept);
    EXPECT_EQ(recorder.Events().front().name, "E5");
    recorder.Clear();
    EXPECT_EQ(recorder.TotalCount(), 0u);
}

}  // namespace
