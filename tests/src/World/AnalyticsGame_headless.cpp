// What the analytics SDK stand-ins receive on the way into the game. Nothing here answers the app
// back-end's connection, so the events are read from the engine's analytics, which has no such gate.
#include <gtest/gtest.h>

#include <algorithm>

#include "../Services/AnalyticsTestSupport.h"
#include "engine/io/App.h"
#include "engine/prefs/Prefs.h"
#include "support/StartUpFixture.h"

namespace {

class AnalyticsStartUpTest : public Testing::StartUpFixture {
protected:
    AnalyticsTests::SdkStandIns sdk{false};
};

TEST_F(AnalyticsStartUpTest, TheWayIntoTheGameReachesTheMobileAnalytics) {
    ASSERT_TRUE(IntoTheGame()) << log.Dump();
    Frames(3);
    const auto events = sdk.Engine();
    std::string all;
    for (const auto& e : events) all += e + "\n";
    auto has = [&](const std::string& prefix) {
        return std::any_of(events.begin(), events.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    };
    EXPECT_TRUE(has("System{TimeFromStartup=\"")) << all;
    // The menu's and the game scene's hubs.
    EXPECT_EQ(sdk.engine->Count("Launched"), 2) << all;
    // Held back by the mobile SDK while not connected; the user properties are not.
    EXPECT_EQ(sdk.mobile->Count("Launched"), 0);
    const auto& properties = sdk.mobile->UserProperties();
    EXPECT_NE(std::find(properties.begin(), properties.end(),
                        std::make_pair(std::string("CurrentVersion"), Engine::App::Version())),
              properties.end());
    EXPECT_EQ(Engine::Prefs::GetString("CurrentVersion"), Engine::App::Version());
}

}  // namespace
