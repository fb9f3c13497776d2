// The activity-lifecycle hooks over the recording bridge: the orientation rules, and the handles of
// Register, Unregister and Dispose.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Services/ConcreteServices/Billing/Lifecycle/SetRequestOrientation.h"
#include "engine/camera/ScreenOrientation.h"
#include "platform/Store/AndroidBridge.h"

using Platform::Store::RecordingAndroidBridge;
using Services::ConcreteServices::Billing::ActivityLifecycleCallbacks;
using Services::ConcreteServices::Billing::SetRequestOrientation;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    // This relies on bridge being declared before previous: members are initialized in declaration
    // order, so the bridge exists when SetCurrent receives it. Swapping the two declarations would
    // pass on a pointer that is not yet constructed.
    Lifecycle() : previous(Platform::Store::AndroidBridgePlatform::SetCurrent(bridge)) {}
    ~Lifecycle() override {
        Platform::Store::AndroidBridgePlatform::SetCurrent(previous);
        // The screen settings are shared by the whole process, so values set by one test would
        // otherwise reach the next.
        Engine::ScreenOrientationSettings::ResetDefaults();
    }
    std::shared_ptr<RecordingAndroidBridge> bridge = std::make_shared<RecordingAndroidBridge>();
    std::shared_ptr<Platform::Store::IAndroidBridge> previous;
};

TEST_F(Lifecycle, TheOrientationFollowsTheScreenSettings) {
    using O = Engine::ScreenOrientation;
    struct Case {
        O orientation;
        bool portrait, upsideDown, left, right;
        int expected;
    };
    // AutoRotation gives 4 with all flags off and with all on. In the other rows the flags decide,
    // and the landscape pair goes before the portrait pair: Portrait with all four set gives 6,
    // and 7 only appears once left and right are off. Right alone gives 0 and portrait alone 1,
    // while left alone, upside-down alone and no flag at all give -1.
    const Case cases[] = {
        {O::AutoRotation, false, false, false, false, 4},   {O::AutoRotation, true, true, true, true, 4},
        {O::LandscapeLeft, false, false, true, true, 6},    {O::Portrait, true, true, true, true, 6},
        {O::LandscapeLeft, false, false, false, true, 0},   {O::Portrait, true, true, false, false, 7},
        {O::Portrait, true, false, false, false, 1},        {O::Portrait, false, true, false, false, -1},
        {O::LandscapeLeft, false, false, false, false, -1}, {O::LandscapeLeft, false, false, true, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.orientation) << " " << c.portrait << c.upsideDown
                                        << c.left << c.right);
        Engine::ScreenOrientationSettings::Set({c.orientation, c.portrait, c.upsideDown, c.left, c.right});
        EXPECT_EQ(static_cast<int>(SetRequestOrientation::GetScreenOrientation()), c.expected);
    }
    EXPECT_EQ(static_cast<int>(SetRequestOrientation::ScreenOrientationAndroid::SCREEN_ORIENTATION_UNSET), -2);
    EXPECT_EQ(static_cast<int>(SetRequestOrientation::ScreenOrientationAndroid::SCREEN_ORIENTATION_LOCKED), 14);

    // Created and resumed activities are told; the other callbacks do nothing.
    Engine::ScreenOrientationSettings::Set({O::Portrait, true, false, false, false});
    SetRequestOrientation hooks;
    hooks.onActivityCreated({77}, {78});
    hooks.onActivityStarted({77});
    hooks.onActivityResumed({77});
    hooks.onActivityPaused({77});
    ASSERT_EQ(bridge->Calls().size(), 2u);
    for (const auto& call : bridge->Calls()) {
        // Both calls go to the activity 77, not to the second handle 78, and the value arrives as
        // text: "1" is what the table gives for portrait alone.
        EXPECT_EQ(call.target, 77u);
        EXPECT_EQ(call.method, "setRequestedOrientation");
        EXPECT_EQ(call.argument, "1");
    }
}

TEST_F(Lifecycle, RegisterKeepsTheApplicationAndReleasesEverythingElse) {
    {
        // The inner scope ends the life of hooks, so the checks after it see what its destructor
        // released. The proxy is created by the constructor, before Register.
        SetRequestOrientation hooks;
        EXPECT_EQ(bridge->Proxies(), std::vector<std::string>{"android.app.Application$ActivityLifecycleCallbacks"});
        hooks.Dispose();                       // before Register: nothing to release
        EXPECT_EQ(bridge->Live().size(), 1u);  // the proxy
        // Without Register there is no application to unregister from, which is reported as a
        // misuse by the caller.
        EXPECT_THROW(hooks.Unregister(), std::logic_error);

        hooks.Register();
        ASSERT_TRUE(hooks.Application());
        // Two live handles mean that the others taken on the way, such as the current activity's,
        // were let go inside Register.
        EXPECT_EQ(bridge->Live().size(), 2u) << "the proxy and the application";
        const auto& calls = bridge->Calls();
        // The order is forced: the activity leads to the application, and the application takes
        // the registration.
        ASSERT_EQ(calls.size(), 4u);
        EXPECT_EQ(calls[1].argument, "currentActivity");
        EXPECT_EQ(calls[2].method, "getApplication");
        EXPECT_EQ(calls[3].method, "registerActivityLifecycleCallbacks");
        EXPECT_EQ(calls[3].target, hooks.Application().id);
        // The bridge records a handle argument as "#" and its id, so this shows that the proxy
        // itself was registered.
        EXPECT_EQ(calls[3].argument, "#" + std::to_string(hooks.Proxy().id));

        hooks.Unregister();
        EXPECT_FALSE(hooks.Application());
        EXPECT_EQ(bridge->Calls().back().method, "unregisterActivityLifecycleCallbacks");
        EXPECT_EQ(bridge->Live().size(), 1u);
    }
    EXPECT_TRUE(bridge->Live().empty());
    // Unregister has already released the application, so the destructor must not release it a
    // second time.
    EXPECT_EQ(bridge->DoubleReleases(), 0);
}

TEST_F(Lifecycle, AFailingStepIsPassedOnAfterTheHandlesAreReleased) {
    for (const char* failing : {"currentActivity", "getApplication", "registerActivityLifecycleCallbacks"}) {
        SCOPED_TRACE(failing);
        // A new bridge for each step starts with no calls and no live handles. The bridge to
        // restore is still the one in previous, because the result of SetCurrent is dropped here.
        bridge = std::make_shared<RecordingAndroidBridge>();
        Platform::Store::AndroidBridgePlatform::SetCurrent(bridge);
        bridge->FailOn(failing);
        {
            ActivityLifecycleCallbacks hooks;
            EXPECT_THROW(hooks.Register(), std::runtime_error);
            // Only the proxy, and the application when the registration itself failed.
            EXPECT_EQ(bridge->Live().size(), hooks.Application() ? 2u : 1u);
            // Brings the three cases to the same state: it releases the application if one was
            // kept and does nothing otherwise. The proxy stays until hooks is destroyed.
            hooks.Dispose();
            EXPECT_EQ(bridge->Live().size(), 1u);
        }
        EXPECT_TRUE(bridge->Live().empty());
        EXPECT_EQ(bridge->DoubleReleases(), 0);
    }
}

}  // namespace
