/*
 * Checks how service controllers that live as scene components are bound to their services. The
 * fixture builds a root whose settings name one scripted service, then Place puts a controller
 * into a start list, and the binding happens when that batch ends. Controllers add a line to a
 * shared call list from their hooks, and the tests compare the whole list, so an extra or missing
 * call shows as well. The service stays in Initialization until a test lets it through, which
 * leaves room to look at a controller before and after the change.
 */
#include "Services/Core/ServiceControllerMono.h"

#include <gtest/gtest.h>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "ServicesTestSupport.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

using namespace Services::Core;
using namespace ServicesTests;

namespace MonoTests {

// Points at the running fixture's list. The fixture sets it in its constructor and clears it in
// its destructor; the hooks write through it without a check, so they may only run in between.
std::vector<std::string>* g_calls = nullptr;

class OneService : public ServiceControllerMono<ScriptedService, Architecture::Core::Model::EmptyModel> {
public:
    using ServiceControllerMono::Inject;
    const std::shared_ptr<ScriptedService>& Bound() const { return _service; }

protected:
    void InjectHandler() override { g_calls->push_back("one:bound:" + _service->name); }
    void DisposeServiceControllerHandler() override { g_calls->push_back("one:dispose"); }
};

// Asks for two services, each with its own hook. The fixture configures only the first, so the
// second hook must stay silent here.
class TwoServices
    : public ServiceControllerMono<ScriptedService, OtherScriptedService, Architecture::Core::Model::EmptyModel> {
public:
    const std::shared_ptr<OtherScriptedService>& Second() const { return _service2; }

protected:
    void InjectHandler() override { g_calls->push_back("two:bound:" + _service->name); }
    void InjectHandler2() override { g_calls->push_back("two:bound2:" + _service2->name); }
};

// Handed services through InjectServices: one present, one missing.
class Handled : public ServiceControllerMono<>,
                public IInjectHandler<ScriptedService>,
                public IInjectHandler<OtherScriptedService> {
public:
    using ServiceControllerMono<>::Inject;
    // A service that is not configured arrives as a null pointer and the call is still made, so a
    // handler has to test before it uses the name.
    void Inject(std::shared_ptr<ScriptedService> s) override {
        g_calls->push_back("handled:" + (s ? s->name : "null"));
    }
    void Inject(std::shared_ptr<OtherScriptedService> s) override {
        g_calls->push_back("handled-other:" + (s ? s->name : std::string("null")));
    }
};

}  // namespace MonoTests

using namespace MonoTests;

INJECT_HANDLER_INTERFACE(MT_Scripted, ScriptedService, "Services.Core.IInjectHandler`1[ServicesTests.ScriptedService]");
INJECT_HANDLER_INTERFACE(MT_Other, OtherScriptedService,
                         "Services.Core.IInjectHandler`1[ServicesTests.OtherScriptedService]");
// The C++ base classes alone tell the type registry nothing, so both handler interfaces are
// declared here again.
ENGINE_TYPE_AS(MT_Handled, Handled, "MonoTests.Handled")
    .Implements<IInjectHandler<ScriptedService>>()
    .Implements<IInjectHandler<OtherScriptedService>>();

class ServiceControllerMonoTest : public Testing::EngineFixture {
protected:
    ServiceControllerMonoTest() {
        g_calls = &calls;
        service = std::make_shared<ScriptedService>();
        service->name = "clock";
        service->gate = true;  // stays in Initialization until the test lets it through
        auto services = std::make_shared<ServicesSettings>();
        ServiceSettings entry("ServicesTests.ScriptedService", true);
        // Hands the manager the test's own instance, so that the flags set on it later steer the
        // very service the controllers are bound to.
        entry.SetReferenceService(service);
        services->Add(std::move(entry));
        auto collection = std::make_shared<Game::GameSetups::SettingsCollection>();
        collection->SettingsList().push_back(services);
        // Holds the component hooks back until the settings collection is assigned; they run when
        // the batch ends with this constructor.
        Engine::Runtime::Batch batch(*runtime);
        root = Engine::SceneObject::Create("Root")->AddComponent<AppRoot::ApplicationManager>();
        root->SettingsCollection = collection;
    }
    ~ServiceControllerMonoTest() override { g_calls = nullptr; }

    // Creates a controller together with a start list that names it. The batch keeps the list from
    // starting before its entries are filled in. It ends on return, so the caller gets a
    // controller whose inject pass is already over.
    template <class C>
    C* Place() {
        Engine::Runtime::Batch batch(*runtime);
        auto* list = Engine::SceneObject::Create("StartList")
                         ->AddComponent<Architecture::Core::Controller::ControllerInitHelper>();
        auto* controller = Engine::SceneObject::Create("Controller")->AddComponent<C>();
        list->_controllers = {controller};
        return controller;
    }

    std::vector<std::string> calls;
    std::shared_ptr<ScriptedService> service;
    AppRoot::ApplicationManager* root = nullptr;
};

TEST_F(ServiceControllerMonoTest, BindsInItsInjectPassAndFollowsTheServiceUntilDestroyed) {
    auto* one = Place<OneService>();
    EXPECT_EQ(calls, (std::vector<std::string>{"one:bound:clock"}));
    EXPECT_EQ(one->Bound(), service);
    EXPECT_EQ(one->State(), ServiceState::Initialization);  // bound while its service is still starting
    std::vector<ServiceState> seen;
    one->OnChangeState().Add([&](ServiceState s) { seen.push_back(s); });
    // Lets the gated service finish within the next frames. Only Success is recorded, because the
    // change to Initialization came before the test subscribed.
    service->retry = true;
    Frames(2);
    EXPECT_EQ(one->State(), ServiceState::Success);
    EXPECT_EQ(seen, (std::vector<ServiceState>{ServiceState::Success}));

    runtime->DestroyImmediate(one->Owner());
    EXPECT_EQ(calls.back(), "one:dispose");
    // With the gate open the service runs through its states again, so a subscription left behind
    // would add to the recorded list.
    service->gate = false;
    service->Initialize().Forget();  // a destroyed controller hears nothing more
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ServiceControllerMonoTest, MissingSecondServiceKeepsTheFirstBinding) {
    auto* two = Place<TwoServices>();
    EXPECT_EQ(calls, (std::vector<std::string>{"two:bound:clock"}));
    EXPECT_EQ(two->Second(), nullptr);
    // A missing service reads as Failed in its own slot, while the first slot goes on to follow
    // its service.
    EXPECT_EQ(two->State2(), ServiceState::Failed);
    int raised2 = 0;
    two->OnChangeState2().Add([&](ServiceState) { ++raised2; });
    service->retry = true;
    Frames(2);
    EXPECT_EQ(two->State(), ServiceState::Success);
    // The first service changed state in between, so this also shows that the two slots do not
    // raise each other's event.
    EXPECT_EQ(raised2, 0);
    EXPECT_FALSE(log.Has(Engine::LogLevel::Error, "Service Not Found"));  // a service not configured is no error
}

TEST_F(ServiceControllerMonoTest, UnboundControllerReadsFailedAndInjectHandlersGetServiceOrNull) {
    // Listed in no start list: never injected, never bound.
    auto* loose = Engine::SceneObject::Create("Loose")->AddComponent<OneService>();
    EXPECT_EQ(loose->State(), ServiceState::Failed);
    runtime->DestroyImmediate(loose->Owner());
    EXPECT_TRUE(calls.empty());  // nothing bound, nothing to dispose

    Place<Handled>();
    EXPECT_EQ(calls, (std::vector<std::string>{"handled:clock", "handled-other:null"}));
}
