/*
 * Checks how ServicesManager creates controllers for its services, and how a plain controller
 * follows the service it is given. The manager goes through a list of candidate controller types
 * and, for each service, creates those whose service type the service can be seen as, be it its
 * own class, a base class or an interface. The controllers go into the root's registry and are
 * bound before their service is initialized, so they see its states from the first change on. The
 * tests fill the settings first and start the manager afterwards.
 */
#include "Services/Core/ServiceController.h"

#include <gtest/gtest.h>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "Services/Core/ServicesManager.h"
#include "engine/core/SceneObject.h"
#include "ServicesTestSupport.h"
#include "support/EngineFixture.h"

using namespace Services::Core;
using namespace ServicesTests;

namespace ControllerTests {

// Not a service class, only an interface, so it shows that a controller can be bound through a
// side type of a service.
class ITracked {
public:
    virtual ~ITracked() = default;
};
class BaseService : public ScriptedService {};
// Matches three candidates at once: its own type, BaseService and ITracked. A plain BaseService
// matches only one.
class DerivedService : public BaseService, public ITracked {};

// Outlives each test, so the fixture's constructor clears it.
std::vector<std::string> g_bound;

class ForBase : public ServiceController<BaseService> {
protected:
    void InjectHandler() override { g_bound.push_back("ForBase:" + _service->name); }
};
class ForInterface : public ServiceController<ITracked> {
public:
    std::vector<std::string> steps;
    void Inject() override { steps.push_back("inject"); }
    void Subscribe() override { steps.push_back("subscribe"); }
    // Notes whether a service is already there at this point, which makes the order of the
    // controller passes and the binding visible in the steps.
    void Initialize() override { steps.push_back(std::string("initialize") + (Service() ? ":bound" : ":unbound")); }

protected:
    void InjectHandler() override { steps.push_back("handler"); }
};
class ForDerived : public StateHandlerServiceController<DerivedService> {
public:
    std::vector<ServiceState> seen;

protected:
    void ChangeStateHandler(ServiceState s) override { seen.push_back(s); }
    void InjectHandler() override {
        // Overriding the hook replaces the inherited one, so that is called explicitly before the
        // binding is noted.
        StateHandlerServiceController<DerivedService>::InjectHandler();
        g_bound.push_back("ForDerived:" + _service->name);
    }
};
// A candidate without a matching service; no instance of it may be created.
class ForOther : public ServiceController<OtherScriptedService> {};

// Stands in the settings collection as the list of candidate types. For one service the bindings
// follow this order, so ForBase is noted ahead of ForDerived.
struct Candidates : AbstractServiceControllersSettings {
    std::vector<const Engine::TypeInfo*> ServiceControllerTypes() const override {
        return {Engine::TypeRegistry::Find<ForOther>(), Engine::TypeRegistry::Find<ForBase>(),
                Engine::TypeRegistry::Find<ForInterface>(), Engine::TypeRegistry::Find<ForDerived>()};
    }
};

}  // namespace ControllerTests

using namespace ControllerTests;

ENGINE_INTERFACE_AS(CT_ITracked, ITracked, "ControllerTests.ITracked");
ENGINE_TYPE_AS(CT_BaseService, BaseService, "ControllerTests.BaseService").Base<ScriptedService>();
// The registry cannot see C++ inheritance, so both the base class and the interface are declared;
// matching by BaseService and by ITracked depends on it.
ENGINE_TYPE_AS(CT_DerivedService, DerivedService, "ControllerTests.DerivedService")
    .Base<BaseService>()
    .Implements<ITracked>();
SERVICE_CONTROLLER_INTERFACE(CT_BaseService, BaseService,
                             "Services.Core.IServiceController`1[ControllerTests.BaseService]");
SERVICE_CONTROLLER_INTERFACE(CT_ITracked, ITracked, "Services.Core.IServiceController`1[ControllerTests.ITracked]");
SERVICE_CONTROLLER_INTERFACE(CT_DerivedService, DerivedService,
                             "Services.Core.IServiceController`1[ControllerTests.DerivedService]");
SERVICE_CONTROLLER_INTERFACE(CT_Other, OtherScriptedService,
                             "Services.Core.IServiceController`1[ServicesTests.OtherScriptedService]");
ENGINE_TYPE_AS(CT_ForBase, ForBase, "ControllerTests.ForBase")
    .Implements<Architecture::Core::Controller::IController>()
    .Implements<IServiceController<BaseService>>();
ENGINE_TYPE_AS(CT_ForInterface, ForInterface, "ControllerTests.ForInterface")
    .Implements<Architecture::Core::Controller::IController>()
    .Implements<IServiceController<ITracked>>();
ENGINE_TYPE_AS(CT_ForDerived, ForDerived, "ControllerTests.ForDerived")
    .Implements<Architecture::Core::Controller::IController>()
    .Implements<IServiceController<DerivedService>>();
ENGINE_TYPE_AS(CT_ForOther, ForOther, "ControllerTests.ForOther")
    .Implements<Architecture::Core::Controller::IController>()
    .Implements<IServiceController<OtherScriptedService>>();

// A root with an empty settings collection; the tests build their own managers over its registries.
class ServiceControllerTest : public Testing::EngineFixture {
protected:
    ServiceControllerTest() {
        g_bound.clear();
        root = Engine::SceneObject::Create("Root")->AddComponent<AppRoot::ApplicationManager>();
        // Added while still empty. The collection shares the asset, so entries a test adds later
        // are there when it calls Start.
        collection->SettingsList().push_back(settingsAsset);
    }
    Architecture::Core::Controller::ControllersManager& Controllers() { return *root->ControllersManager(); }
    // Builds a manager over the root's bus and registry but with this fixture's collection.
    // Everything must be in the collection by then, as the run starts during construction.
    std::unique_ptr<ServicesManager> Start() {
        return std::make_unique<ServicesManager>(*root->EventManager(), collection.get(), Controllers(),
                                                 std::make_shared<MemorySerializer>());
    }

    AppRoot::ApplicationManager* root = nullptr;
    std::shared_ptr<Game::GameSetups::SettingsCollection> collection =
        std::make_shared<Game::GameSetups::SettingsCollection>();
    std::shared_ptr<ServicesSettings> settingsAsset = std::make_shared<ServicesSettings>();
};

TEST_F(ServiceControllerTest, ControllersBindOverBaseClassesAndInterfacesOncePerService) {
    auto plain = std::make_shared<BaseService>();
    plain->name = "plain";
    auto derived = std::make_shared<DerivedService>();
    derived->name = "derived";
    // Both are held as ScriptedService, yet the name is taken from the object itself, so the
    // entries are registered as BaseService and DerivedService.
    for (std::shared_ptr<ScriptedService> s :
         {std::shared_ptr<ScriptedService>(plain), std::shared_ptr<ScriptedService>(derived)}) {
        ServiceSettings e(Engine::TypeRegistry::TypeOf(*s)->FullName(), true);
        e.SetReferenceService(s);
        settingsAsset->Add(std::move(e));
    }
    collection->SettingsList().push_back(std::make_shared<Candidates>());
    // The root may have controllers of its own in the registry, so only the difference is checked.
    const std::size_t before = Controllers().Count();
    auto manager = Start();
    // Controllers are bound before the run initializes their service; the run then starts at once.
    EXPECT_EQ(g_bound, (std::vector<std::string>{"ForBase:plain", "ForBase:derived", "ForDerived:derived"}));
    // plain: ForBase; derived: ForBase, ForInterface, ForDerived. The registry keeps them.
    EXPECT_EQ(Controllers().Count(), before + 4);
    auto forBase = Controllers().GetControllers<ForBase>();
    ASSERT_EQ(forBase.size(), 2u);
    // Two separate ForBase objects exist, one per service, in the order in which the services were
    // added.
    EXPECT_EQ(forBase[0]->Service(), plain);
    EXPECT_EQ(forBase[1]->Service(), derived);
    auto* forInterface = Controllers().GetController<ForInterface>();
    ASSERT_NE(forInterface, nullptr);
    // ITracked is a second base of the service, so its address differs from that of the service
    // object. The cast gives the address of that part, which is what the controller holds.
    EXPECT_EQ(forInterface->Service().get(), static_cast<ITracked*>(derived.get()));
    // The controller passes run over the new controllers first, the service comes after them.
    EXPECT_EQ(forInterface->steps, (std::vector<std::string>{"inject", "subscribe", "initialize:unbound", "handler"}));
    EXPECT_NE(forInterface->Model(), nullptr);  // wired by the registry: the shared empty model
    auto* forDerived = Controllers().GetController<ForDerived>();
    ASSERT_NE(forDerived, nullptr);
    // Initialization is in the list only because the controller was bound before the service
    // started; bound later, it would have seen just the end.
    EXPECT_EQ(forDerived->seen, (std::vector<ServiceState>{ServiceState::Initialization, ServiceState::Success}));
    EXPECT_TRUE(Controllers().GetControllers<ForOther>().empty());
}

TEST_F(ServiceControllerTest, StateFollowsTheServiceAndNullIsReported) {
    auto service = std::make_shared<BaseService>();
    std::vector<ServiceState> seen;
    {
        // The inner block limits the controller's life, so that the service can change state once
        // more after it is gone.
        auto controller = std::make_shared<ForBase>();
        // Creating the controller is enough to enter it in the root's registry; no manager is
        // involved here.
        EXPECT_TRUE(Controllers().Contains(*controller));
        // Without a service a plain controller reads NotInitialized, whereas the scene component
        // kind reads Failed.
        EXPECT_EQ(controller->State(), ServiceState::NotInitialized);
        controller->OnChangeState().Add([&](ServiceState s) { seen.push_back(s); });
        // A null service is logged with its type name and leaves the controller unbound, but it
        // can still take a real one afterwards, as the next injection shows.
        controller->Inject(nullptr);
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Service Not Found: ControllerTests.BaseService"));
        EXPECT_EQ(controller->Service(), nullptr);
        controller->Inject(service);
        service->Initialize().Forget();
        EXPECT_EQ(controller->State(), ServiceState::Success);
    }
    service->Initialize().Forget();  // a released controller hears nothing more
    // The service has run through its states twice, but only the first run is in the list.
    EXPECT_EQ(seen, (std::vector<ServiceState>{ServiceState::Initialization, ServiceState::Success}));
}

TEST_F(ServiceControllerTest, MissingControllerSettingsIsLogged) {
    // Drops what the root's creation has logged, so the message checked below can only come from
    // the manager started here.
    log.Clear();
    // The collection has service settings but no candidate list. The manager is still built, and
    // the gap shows up as a logged error.
    auto manager = Start();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Not Service Controllers Setup"));
}
