/*
 * Drives an authentication service and its controller against a scripted back-end whose tasks
 * finish only when a test completes them. The service reaches the back-end through its behaviour
 * field and the controller gets the service through Inject, so a request runs from controller to
 * service to back-end, and outcomes come back as task results and raised events. After completing
 * a task the tests pump two frames before they look at what it led to.
 */
#include <gtest/gtest.h>

#include "Services/ConcreteServices/Native/Authentication/AuthenticationController.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationService.h"
#include "support/EngineFixture.h"

using namespace Services::Core;
using namespace Services::ConcreteServices::Native::Authentication;

namespace {
class ScriptedAuthenticationService : public IAuthenticationService {
public:
    ServiceState State() const override { return state; }
    void Inject(ServicesManager&, Architecture::EventManager::EventManager&) override { ++injects; }
    Engine::Task<bool> Initialize() override { return initialize.GetTask(); }
    Engine::Event<Result>& OnChangeAuthenticationState() override { return changed; }
    // The request is recorded before the task is handed out, so a test can check what was asked
    // while the sign-in is still pending.
    Engine::Task<Result> ConnectAsync(SignInInteractivity interactivity) override {
        asked.push_back(interactivity);
        return connect.GetTask();
    }

    ServiceState state = ServiceState::NotInitialized;
    int injects = 0;
    std::vector<SignInInteractivity> asked;
    Engine::TaskCompletionSource<bool> initialize;
    Engine::TaskCompletionSource<Result> connect;
    Engine::Event<Result> changed;
};
}  // namespace

class OlderAuthenticationServiceTest : public Testing::EngineFixture {
protected:
    std::shared_ptr<ScriptedAuthenticationService> scripted = std::make_shared<ScriptedAuthenticationService>();
    std::shared_ptr<AuthenticationService> service = std::make_shared<AuthenticationService>();
};

TEST_F(OlderAuthenticationServiceTest, InitializeTakesOverTheBackEndsStateAndResult) {
    service->behaviour = scripted;
    std::vector<ServiceState> states;
    service->OnChangeState().Add([&](ServiceState s) { states.push_back(s); });
    EXPECT_FALSE(service->IsNecessary());
    auto init = service->Initialize();
    EXPECT_FALSE(init.IsDone());
    // The state is set before the task completes, so Failed is already in place when the service's
    // own Initialize resumes and its listeners are told.
    scripted->state = ServiceState::Failed;
    scripted->initialize.TrySetResult(false);
    Frames(2);
    ASSERT_TRUE(init.IsDone());
    EXPECT_FALSE(init.Result());
    EXPECT_EQ(service->State(), ServiceState::Failed);
    EXPECT_EQ(states, (std::vector<ServiceState>{ServiceState::Failed}));
}

TEST_F(OlderAuthenticationServiceTest, ControllerReportsOnlyAPresentSuccessfulResult) {
    service->behaviour = scripted;
    auto owned = std::make_shared<AuthenticationController>();
    AuthenticationController& controller = *owned;
    controller.Inject(service);
    std::vector<bool> reports;
    controller.OnConnectStateChanged.Add([&](bool v) { reports.push_back(v); });
    using Result = IAuthenticationService::Result;
    // An empty result counts as not connected, just like a failed callback; three raises therefore
    // give true, false, false.
    for (const Result& r : {Result{Callback<>::Success()}, Result{}, Result{Callback<>::Failed("no")}})
        service->OnChangeAuthenticationState().Raise(r);  // forwarded to the back-end's event
    EXPECT_EQ(reports, (std::vector<bool>{true, false, false}));

    controller.Authorize();
    EXPECT_EQ(scripted->asked, (std::vector<SignInInteractivity>{SignInInteractivity::CanPromptOnce}));
    scripted->connect.TrySetResult(Result{});
    Frames(2);  // the detached task ends quietly
    EXPECT_FALSE(log.Has(Engine::LogLevel::Exception, "")) << log.Dump();
}

TEST_F(OlderAuthenticationServiceTest, WithoutABackEndNothingHappens) {
    auto owned = std::make_shared<AuthenticationController>();
    AuthenticationController& controller = *owned;
    controller.Inject(service);
    controller.Authorize();
    auto init = service->Initialize();
    // With no behaviour set, the task is already done without a frame being pumped, and its result
    // is false.
    ASSERT_TRUE(init.IsDone());
    EXPECT_FALSE(init.Result());
    // Pins the numeric value, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int>(SignInInteractivity::CanPromptOnce), 2);
}
