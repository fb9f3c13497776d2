/*
 * Starts the cloud service over a scripted online core and checks how the core's state decides the
 * outcome. Initialize starts an idle core and its task stays open until the core completes; with a
 * core that is already starting or started, it fails at once.
 */
#include "Services/Core/EngineCloudService.h"

#include <gtest/gtest.h>

#include "platform/OnlineServices/OnlineServicesCore.h"
#include "support/EngineFixture.h"

using Platform::OnlineServicesState;
using Services::Core::EngineCloudService;
using Services::Core::ServiceState;

class EngineCloudServiceTest : public Testing::EngineFixture {
protected:
    // The core member is already built when this body runs, so the service under test never meets
    // the real one.
    EngineCloudServiceTest() { previous = Platform::OnlineServices::SetCurrent(core); }
    ~EngineCloudServiceTest() override { Platform::OnlineServices::SetCurrent(previous); }

    std::shared_ptr<Platform::ScriptedOnlineServicesCore> core =
        std::make_shared<Platform::ScriptedOnlineServicesCore>();
    std::shared_ptr<Platform::IOnlineServicesCore> previous;
    EngineCloudService service;
};

TEST_F(EngineCloudServiceTest, WaitsForTheCoreAndEndsByItsState) {
    // Failure has to come first: it returns the core to Uninitialized, so the second pass can
    // start it again. After a success the core would stay Initialized and the next Initialize
    // would fail.
    for (bool success : {false, true}) {
        SCOPED_TRACE(success);
        auto task = service.Initialize();
        Frames(3);
        EXPECT_FALSE(task.IsDone());
        EXPECT_EQ(core->State(), OnlineServicesState::Initializing);
        ASSERT_TRUE(core->Complete(success));
        Frame();
        ASSERT_TRUE(task.IsDone());
        EXPECT_EQ(task.Result(), success);
        EXPECT_EQ(service.State(), success ? ServiceState::Success : ServiceState::Failed);
        EXPECT_EQ(core->State(), success ? OnlineServicesState::Initialized : OnlineServicesState::Uninitialized);
    }
    EXPECT_EQ(core->InitializeCalls, 2);  // a failed core may be started again
}

TEST_F(EngineCloudServiceTest, CoreAlreadyStartedIsNotStartedAgain) {
    for (auto state : {OnlineServicesState::Initializing, OnlineServicesState::Initialized}) {
        core->SetState(state);
        auto task = service.Initialize();
        ASSERT_TRUE(task.IsDone());
        EXPECT_FALSE(task.Result());
        EXPECT_EQ(service.State(), ServiceState::Failed);
    }
    EXPECT_EQ(core->InitializeCalls, 0);
}

TEST_F(EngineCloudServiceTest, DefaultCoreInitializesAtOnce) {
    // With no core set, Current supplies a default one, which needs no frame to finish.
    Platform::OnlineServices::SetCurrent(nullptr);
    auto task = service.Initialize();
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.Result());
    EXPECT_EQ(Platform::OnlineServices::Current()->State(), OnlineServicesState::Initialized);
}
