#include "Services/Core/ServiceController.h"

#include <gtest/gtest.h>

#include "Services/Core/ServicesManager.h"
#include "ServicesTestSupport.h"
#include "support/EngineFixture.h"

using namespace Services::Core;
using namespace ServicesTests;

namespace ControllerTests {

class ITracked {
public:
    virtual ~ITracked() = default;
};
class BaseService : public ScriptedService {};
class DerivedService : public BaseService, public ITracked {};

std::vector<std::string> g_bound;

class ForBase : public ServiceController<BaseService> {
protected:
    void InjectHandler() override { g_bound.push_back("ForBase:" + _service->name); }
};
class ForInterface : public ServiceController<ITracked> {};
class ForDerived : public StateHandlerServiceController<DerivedService> {
public:
    std::vector<ServiceState> seen;

protected:
    void ChangeStateHandler(ServiceState s) override { seen.push_back(s); }
    void InjectHandler() override {
        StateHandlerServiceController<DerivedService>::InjectHandler();
        g_bound.push_back("ForDerived:" + _service->name);
    }
};
class ForOther : public ServiceController<OtherScriptedService> {};

struct Candidates : AbstractServiceControllersSettings {
    std::vector<const Engine::TypeInfo*> ServiceControllerTypes() const override {
        return {Engine::TypeRegistry::Find<ForOther>(), Engine::TypeRegistry::Find<ForBase>(),
                Engine::TypeRegistry::Find<ForInterface>(), Engine::TypeRegistry::Find<ForDerived>()};
    }
};

// Keeps what it created so the test can look at it.
struct KeepingHost : RegistryServiceControllersHost {
    std::vector<std::shared_ptr<void>> created;
    std::vector<const Engine::TypeInfo*> types;
    std::vector<std::shared_ptr<void>> CreateAndInitialize(const std::vector<const Engine::TypeInfo*>& t) override {
        auto out = RegistryServiceControllersHost::CreateAndInitialize(t);
        created.insert(created.end(), out.begin(), out.end());
        types.insert(types.end(), t.begin(), t.end());
        return out;
    }
};

}  // namespace ControllerTests

using namespace ControllerTests;

ENGINE_INTERFACE_AS(CT_ITracked, ITracked, "ControllerTests.ITracked");
ENGINE_TYPE_AS(CT_BaseService, BaseService, "ControllerTests.BaseService").Base<ScriptedService>();
ENGINE_TYPE_AS(CT_DerivedService, DerivedService, "ControllerTests.DerivedService").Base<BaseService>().Implements<ITracked>();
SERVICE_CONTROLLER_INTERFACE(CT_BaseService, BaseService, "Services.Core.IServiceController`1[ControllerTests.BaseService]");
SERVICE_CONTROLLER_INTERFACE(CT_ITracked, ITracked, "Services.Core.IServiceController`1[ControllerTests.ITracked]");
SERVICE_CONTROLLER_INTERFACE(CT_DerivedService, DerivedService, "Services.Core.IServiceController`1[ControllerTests.DerivedService]");
SERVICE_CONTROLLER_INTERFACE(CT_Other, OtherScriptedService, "Services.Core.IServiceController`1[ServicesTests.OtherScriptedService]");
ENGINE_TYPE_AS(CT_ForBase, ForBase, "ControllerTests.ForBase").Implements<IServiceController<BaseService>>();
ENGINE_TYPE_AS(CT_ForInterface, ForInterface, "ControllerTests.ForInterface").Implements<IServiceController<ITracked>>();
ENGINE_TYPE_AS(CT_ForDerived, ForDerived, "ControllerTests.ForDerived").Implements<IServiceController<DerivedService>>();
ENGINE_TYPE_AS(CT_ForOther, ForOther, "ControllerTests.ForOther").Implements<IServiceController<OtherScriptedService>>();

class ServiceControllerTest : public Testing::EngineFixture {
protected:
    ServiceControllerTest() { g_bound.clear(); }
};

TEST_F(ServiceControllerTest, ControllersBindOverBaseClassesAndInterfacesOncePerService) {
    ServicesSettings settings;
    auto plain = std::make_shared<BaseService>();
    plain->name = "plain";
    auto derived = std::make_shared<DerivedService>();
    derived->name = "derived";
    for (std::shared_ptr<ScriptedService> s : {std::shared_ptr<ScriptedService>(plain), std::shared_ptr<ScriptedService>(derived)}) {
        ServiceSettings e(Engine::TypeRegistry::TypeOf(*s)->FullName(), true);
        e.SetReferenceService(s);
        settings.Add(std::move(e));
    }
    RecordingSink sink;
    KeepingHost host;
    Candidates candidates;
    {
        ServicesManager manager(sink, &settings, &candidates, host, std::make_shared<MemorySerializer>());
        // Controllers are bound before the run initializes their service; the run then starts at once.
        EXPECT_EQ(g_bound, (std::vector<std::string>{"ForBase:plain", "ForBase:derived", "ForDerived:derived"}));
        ASSERT_EQ(host.types.size(), 4u);  // plain: ForBase; derived: ForBase, ForInterface, ForDerived
        EXPECT_EQ(host.types[0], Engine::TypeRegistry::Find<ForBase>());
        EXPECT_EQ(host.types[2], Engine::TypeRegistry::Find<ForInterface>());
        auto forInterface = std::static_pointer_cast<ForInterface>(host.created[2]);
        EXPECT_EQ(forInterface->Service().get(), static_cast<ITracked*>(derived.get()));
        auto forDerived = std::static_pointer_cast<ForDerived>(host.created[3]);
        EXPECT_EQ(forDerived->seen, (std::vector<ServiceState>{ServiceState::Initialization, ServiceState::Success}));
    }
}

TEST_F(ServiceControllerTest, StateFollowsTheServiceAndNullIsReported) {
    auto service = std::make_shared<BaseService>();
    std::vector<ServiceState> seen;
    {
        ForBase controller;
        controller.OnChangeState().Add([&](ServiceState s) { seen.push_back(s); });
        controller.Inject(nullptr);
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Service Not Found: ControllerTests.BaseService"));
        EXPECT_EQ(controller.Service(), nullptr);
        controller.Inject(service);
        service->Initialize().Forget();
        EXPECT_EQ(controller.State(), ServiceState::Success);
    }
    service->Initialize().Forget();  // a released controller hears nothing more
    EXPECT_EQ(seen, (std::vector<ServiceState>{ServiceState::Initialization, ServiceState::Success}));
}

TEST_F(ServiceControllerTest, MissingControllerSettingsIsLogged) {
    ServicesSettings settings;
    RecordingSink sink;
    RegistryServiceControllersHost host;
    ServicesManager manager(sink, &settings, nullptr, host, nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Not Service Controllers Setup"));
}
