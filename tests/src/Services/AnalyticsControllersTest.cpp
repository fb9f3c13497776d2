// The analytics service controllers: aggregation of bus messages, the version user properties and
// the typed contracts, and the pause messages.
#include <gtest/gtest.h>

#include <optional>

#include "AnalyticsTestSupport.h"
#include "AppRoot/ApplicationManager.h"
#include "Services/ConcreteServices/Analytics/AnalyticsAggregatorController.h"
#include "Services/ConcreteServices/Analytics/AnalyticsService.h"
#include "Services/ConcreteServices/Analytics/CustomAnalyticsController.h"
#include "Services/ConcreteServices/Analytics/ParameterNameAttribute.h"
#include "Services/ConcreteServices/Analytics/SystemEventsController.h"
#include "Services/ConcreteServices/Analytics/SystemSceneLoad.h"
#include "Services/ConcreteServices/Analytics/SystemsPause.h"
#include "Services/ConcreteServices/Billing/SuccessPaymentEvent.h"
#include "Services/Core/GameEngineEventListener.h"
#include "Services/Core/InitializationCheckService.h"
#include "Services/Core/OutsideClassNameLibrary.h"
#include "Services/Core/OutsideTypeNameAttribute.h"
#include "Services/ConcreteServices/Analytics/SystemSessionStart.h"
#include "Services/Core/ServicesManager.h"
#include "ServicesTestSupport.h"
#include "Wrappers/Analytics/Modules/ShopAnalyticsModule.h"
#include "engine/core/SceneObject.h"
#include "engine/io/App.h"
#include "engine/prefs/Prefs.h"
#include "support/EngineFixture.h"

namespace AggregationTests {

using Architecture::EventManager::IEventData;
using Services::ConcreteServices::Analytics::ParameterNameAttribute;

// A message whose members show every way a member is read: a blank text and an empty optional are
// left out, a mark hides one member and renames another.
struct TestProbe : IEventData {
    // The registered name "Value" is shared with TestOther on purpose: a report fed by both
    // messages then has two parameters of one name.
    std::string Value;
    std::string Blank;
    std::optional<int> Missing;
    // Starts at 7 rather than zero, so a reader that ignored the hiding mark would show it in the
    // report text.
    int Hidden = 7;
    // Goes out under the name Share, so the default 0.5 is expected as "Share=0.5" and not as
    // "Ratio=0.5".
    float Ratio = 0.5f;
};
struct TestOther : IEventData {
    std::string Value;
};

// An accrual with a free amount, direction and current value. The name and source are fixed, so
// every instance lands on the one currency entry "Energy".
struct TestAccrual : Services::ConcreteServices::Analytics::IAccrualEvent {
    TestAccrual(std::int64_t delta, Services::ConcreteServices::Analytics::AccrualType type, std::int64_t current)
        : delta_(delta), type_(type), current_(current) {}
    std::string Name() const override { return "Energy"; }
    std::int64_t DeltaValue() const override { return delta_; }
    Services::ConcreteServices::Analytics::AccrualType AccrualType() const override { return type_; }
    std::string Source() const override { return "food"; }
    std::int64_t CurrentValue() const override { return current_; }
    std::int64_t delta_;
    Services::ConcreteServices::Analytics::AccrualType type_;
    std::int64_t current_;
};
// The level is fixed at 3, which shows up as "level=3" in the mobile record and "level_up=3L" in
// the engine one.
struct TestLevelUp : Services::ConcreteServices::Analytics::IAnalyticsLevelUp {
    int Level() const override { return 3; }
};

// The outside name is the text a configuration row uses to refer to this type. A mark given by
// With belongs to the field registered just before it, so moving a Field line between the two
// would hide or rename a different member.
ENGINE_TYPE(TestProbe, "AggregationTests.TestProbe")
    .Implements<IEventData>()
    .Attribute(Services::Core::OutsideTypeNameAttribute("Test Probe"))
    .Field("Value", &TestProbe::Value)
    .Field("Blank", &TestProbe::Blank)
    .Field("Missing", &TestProbe::Missing)
    .Field("Hidden", &TestProbe::Hidden)
    .With(ParameterNameAttribute("", true))
    .Field("Ratio", &TestProbe::Ratio)
    .With(ParameterNameAttribute("Share", false));
// Carries an outside name as well, because the duplicate test names it as the trigger of a row.
ENGINE_TYPE(TestOther, "AggregationTests.TestOther")
    .Implements<IEventData>()
    .Attribute(Services::Core::OutsideTypeNameAttribute("Test Other"))
    .Field("Value", &TestOther::Value);
// No outside name and no fields: the message is reached through the contract it implements, not
// through a configuration row.
ENGINE_TYPE(TestAccrual, "AggregationTests.TestAccrual")
    .Implements<Services::ConcreteServices::Analytics::IAccrualEvent>();
ENGINE_TYPE(TestLevelUp, "AggregationTests.TestLevelUp")
    .Implements<Services::ConcreteServices::Analytics::IAnalyticsLevelUp>();

}  // namespace AggregationTests

namespace {

using namespace Services::ConcreteServices::Analytics;
using namespace AggregationTests;
using Params = std::vector<std::pair<std::string, std::string>>;
using Texts = std::vector<std::string>;

// A root (so controllers register), a running analytics service over the two SDK stand-ins and a
// fresh preference store.
class AnalyticsControllersTest : public Testing::EngineFixture {
protected:
    // The old preference store and version are taken first, before anything changes them, so that
    // the destructor can put them back.
    AnalyticsControllersTest() {
        previousPrefs = Engine::Prefs::SetStore(nullptr);
        previousVersion = Engine::App::Version();
        root = Engine::SceneObject::Create("Root")->AddComponent<AppRoot::ApplicationManager>();
        // The entry goes into the collection before the manager is built from it, so that the
        // service can be found by GetService further down.
        services.settings.Add(
            Services::Core::ServiceSettings("Services.ConcreteServices.Analytics.AnalyticsService", true));
        // Controllers use the root's bus, so the service does too.
        bus = root->EventManager();
        manager = std::make_unique<Services::Core::ServicesManager>(
            *bus, services.collection.get(), *root->ControllersManager(),
            std::make_shared<ServicesTests::MemorySerializer>());
        service = manager->GetService<AnalyticsService>();
        // The frames let the service finish its start-up, which itself leaves records in both
        // SDKs. They are wiped afterwards, so a test sees just what it caused.
        Frames(2);
        sdk.mobile->Clear();
        sdk.engine->Clear();
    }
    // The manager goes first, while the bus and the harness it was built on still exist. The
    // version and the preference store are shared by the whole process, so leaving them changed
    // would leak into the next test.
    ~AnalyticsControllersTest() override {
        manager.reset();
        Engine::App::SetVersion(previousVersion);
        Engine::Prefs::SetStore(previousPrefs);
    }
    // Builds the configuration and a controller listening to it. A row is a report name, the
    // outside names of the messages that trigger it, and the outside names of messages whose
    // values are remembered for it. The model is initialized before the controller is wired to it.
    // The caller holds on to the returned pointer, even when it is not used again, to keep the
    // controller alive while messages are pushed.
    std::shared_ptr<AnalyticsAggregatorController> Aggregate(std::vector<EventAggregateConfig> rows) {
        std::vector<std::shared_ptr<EventAggregateConfig>> collection;
        for (auto& row : rows) collection.push_back(std::make_shared<EventAggregateConfig>(row));
        model.InjectBalance(collection);
        model.Initialize();
        auto controller = std::make_shared<AnalyticsAggregatorController>();
        // The service is set before the wiring, so it is in place by the time the first message
        // can arrive.
        controller->Inject(service);
        controller->Wire(model, *bus);
        return controller;
    }

    AnalyticsTests::SdkStandIns sdk;
    ServicesTests::ServicesHarness services;
    AppRoot::ApplicationManager* root = nullptr;
    // Not owned here: it belongs to the root, as does the controllers manager handed to the
    // services manager.
    Architecture::EventManager::EventManager* bus = nullptr;
    // Declared after the SDKs and the harness, so it would be destroyed before them even without
    // the explicit reset.
    std::unique_ptr<Services::Core::ServicesManager> manager;
    std::shared_ptr<AnalyticsService> service;
    EventsModel model;
    std::shared_ptr<Engine::PrefsStore> previousPrefs;
    std::string previousVersion;
};

// Four messages give two reports: the pauses trigger the row, the scene loads are just remembered.
// At the first pause no scene is known and the parameter is left out. At the second, GameScene has
// replaced MenuScene.
TEST_F(AnalyticsControllersTest, APauseReportCarriesThePauseFlagAndTheLatestSceneOnceOneLoaded) {
    auto aggregator = Aggregate({{"PauseReport", "System Pause", "System Scene Load"}});
    // This controller turns the engine's pause signal into the bus message "System Pause". Without
    // it, raising OnPause below would reach no row.
    auto pauses = std::make_shared<SystemEventsController>();
    pauses->Inject(service);
    Services::Core::GameEngineEventListener::Instance().OnPause.Raise(true);
    bus->PushEvent(SystemSceneLoad("MenuScene"));
    bus->PushEvent(SystemSceneLoad("GameScene"));
    Services::Core::GameEngineEventListener::Instance().OnPause.Raise(false);
    EXPECT_EQ(sdk.Mobile(), (Texts{"PauseReport{State=True}", "PauseReport{State=False,sceneName=GameScene}"}));
    // The engine's form shows the type of a value as well: a boolean ends in B and a text stands
    // in quotes, where the mobile form has bare text.
    EXPECT_EQ(sdk.Engine(), (Texts{"PauseReport{State=TrueB}", "PauseReport{State=FalseB,sceneName=\"GameScene\"}"}));
}

TEST_F(AnalyticsControllersTest, ATriggerOfTwoRowsSendsBothInRowOrder) {
    // There is no blank after the comma in the second row. The names are compared as they stand,
    // as the next test shows.
    auto aggregator = Aggregate({{"First", "System Pause", ""}, {"Second", "System Scene Load,System Pause", ""}});
    bus->PushEvent(SystemsPause(true));
    // Both rows fire on the one pause. The second also lists the scene load, but none has come
    // yet, so it has just State.
    EXPECT_EQ(sdk.Mobile(), (Texts{"First{State=True}", "Second{State=True}"}));
    // The scene load triggers only the second; its own message is cached before its trigger runs.
    sdk.mobile->Clear();
    bus->PushEvent(SystemSceneLoad("GameScene"));
    // State=True is left over from the earlier pause: a row remembers the values of all its
    // triggers. The values of the message that fired come first, the remembered ones after them.
    EXPECT_EQ(sdk.Mobile(), (Texts{"Second{sceneName=GameScene,State=True}"}));
}

// The text is split at the comma and not trimmed, so the second name is " System Scene Load" with
// a leading blank, which matches no type.
TEST_F(AnalyticsControllersTest, ABlankAfterACommaStopsTheConfigurationAtThatRow) {
    auto aggregator = Aggregate({{"Good", "System Pause", ""},
                                 {"Bad", "System Pause, System Scene Load", ""},
                                 {"Later", "System Scene Load", ""}});
    // One row and not two: the failure ends the building of the model instead of skipping the bad
    // row, while rows built before it stay usable. The size is asserted because the next line
    // reads element 0.
    ASSERT_EQ(model.EventAggregateModels().size(), 1u);
    EXPECT_EQ(model.EventAggregateModels()[0].Name, "Good");
    // The two blanks before "System" are meant: one ends the message, the other is the blank kept
    // from the configuration.
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "No type with the outside name  System Scene Load"));
    // This message would trigger "Later", so the empty result shows that the row is missing.
    bus->PushEvent(SystemSceneLoad("GameScene"));
    EXPECT_EQ(sdk.Mobile(), Texts{}) << "the later row was not built";
}

TEST_F(AnalyticsControllersTest, MembersAreReadAsMarkedAndADuplicatedNameIsLoggedAndStillSent) {
    auto aggregator = Aggregate({{"Probe", "Test Other", "Test Probe"}});
    // Checked before any message is pushed: the clash is found from the registered members while
    // the row is set up, not from values at sending time.
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "Duplicated param Value in Test Probe and Test Other"), 1);
    TestProbe probe;
    probe.Value = "p";
    probe.Blank = "  ";
    // The probe is remembered and sends nothing by itself. The report waits for TestOther, the
    // trigger.
    bus->PushEvent(probe);
    TestOther other;
    other.Value = "o";
    bus->PushEvent(other);
    // The trigger's "o" comes first, then the probe's members in registered order: "p" is kept,
    // the two blanks of Blank count as no text, Missing is empty, Hidden is marked away and Ratio
    // appears as Share.
    EXPECT_EQ(sdk.Mobile(), Texts{"Probe{Value=o,Value=p,Share=0.5}"});
    // The engine's dictionary refuses the second "Value"; the bus logs it.
    EXPECT_EQ(sdk.Engine(), Texts{});
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "An item with the same key has already been added. Key: Value"));
}

TEST_F(AnalyticsControllersTest, TheVersionPropertiesAreSentOnlyWhenTheVersionChanges) {
    // Asserted up front, so that a service that did not start is reported here and not as missing
    // properties.
    ASSERT_EQ(service->State(), Services::Core::ServiceState::Success);
    struct Step {
        std::string version;
        Params sent;
    };
    // The steps depend on their order, since the stored preferences carry over. The first run
    // finds no stored version and sends an empty previous one, the same version again sends
    // nothing, and 1.5.0 reports 1.4.0 as the one before it.
    const std::vector<Step> steps = {
        {"1.4.0", {{"PreviousVersion", ""}, {"CurrentVersion", "1.4.0"}}},
        {"1.4.0", {}},
        {"1.5.0", {{"PreviousVersion", "1.4.0"}, {"CurrentVersion", "1.5.0"}}},
    };
    for (const Step& step : steps) {
        sdk.mobile->Clear();
        Engine::App::SetVersion(step.version);
        // A new controller for each step acts as a new launch of the game: nothing but the
        // preferences survives from one to the next.
        auto controller = std::make_shared<CustomAnalyticsController>();
        controller->Inject(service);
        EXPECT_EQ(sdk.mobile->UserProperties(), step.sent) << step.version;
        EXPECT_EQ(Engine::Prefs::GetString("CurrentVersion"), step.version);
    }
    // The last step moved the old current version into the previous one.
    EXPECT_EQ(Engine::Prefs::GetString("PreviousVersion"), "1.4.0");
}

TEST_F(AnalyticsControllersTest, TheTypedContractsReachTheBackEnds) {
    auto controller = std::make_shared<CustomAnalyticsController>();
    // Subscribing before a service is injected is allowed. The messages then update the
    // controller's own state without being sent.
    controller->Subscribe();
    // Without a service the level-up is not sent, the currency entry still follows.
    bus->PushEvent(TestLevelUp{});
    // The amount is 0 but the entry still appears, because a currency seen for the first time
    // starts from the message's current value, here 40.
    bus->PushEvent(TestAccrual(0, AccrualType::Added, 40));
    EXPECT_EQ(controller->Currencies().at("Energy"), 40) << "made with the current value";
    EXPECT_EQ(sdk.Mobile(), Texts{});
    controller->Inject(service);
    sdk.mobile->Clear();
    // From here on the current value is 99, and it must be ignored because the entry exists. The
    // amounts 0 and -4 are not positive, so those two messages neither send anything nor change
    // the total.
    bus->PushEvent(TestAccrual(0, AccrualType::Added, 99));
    bus->PushEvent(TestAccrual(-4, AccrualType::Removed, 99));
    bus->PushEvent(TestAccrual(5, AccrualType::Added, 99));
    bus->PushEvent(TestAccrual(3, AccrualType::Removed, 99));
    bus->PushEvent(TestLevelUp{});
    EXPECT_EQ(sdk.Mobile(),
              (Texts{"earn_virtual_currency{Energy=5}", "spend_virtual_currency{Energy=3}", "level_up{level=3}"}));
    // The engine has no record of currency changes, so the level-up is all it shows.
    EXPECT_EQ(sdk.Engine(), Texts{"Game{level_up=3L}"});
    // 40 + 5 - 3 = 42. A result of 99 would mean that the message's current value had overwritten
    // the entry.
    EXPECT_EQ(controller->Currencies().at("Energy"), 42);
    // Unsubscribed: nothing more.
    controller->Unsubscribe();
    bus->PushEvent(TestAccrual(5, AccrualType::Added, 99));
    EXPECT_EQ(controller->Currencies().at("Energy"), 42);
}

TEST_F(AnalyticsControllersTest, AStorePaymentIsSentOnceHereAndOnceByTheShopModule) {
    auto controller = std::make_shared<CustomAnalyticsController>();
    controller->Inject(service);
    controller->Subscribe();
    // The module is given the service's own behaviour and the same bus, so one payment message has
    // two listeners that both report to the same SDK.
    auto shop = std::make_shared<Wrappers::Analytics::ShopAnalyticsModule>(service->BehaviourPtr(), bus);
    shop->Subscribe();
    sdk.Connect(false);  // payments go whatever the connection
    bus->PushEvent(Services::ConcreteServices::Billing::SuccessPaymentEvent("order-9", 4.5f, "pack", "USD"));
    const std::string record = "purchase{currency=USD,value=4.5,transaction_id=order-9,item_id=pack}";
    // Two equal records are the expected outcome: a change that made either listener stop sending
    // would leave one.
    EXPECT_EQ(sdk.Mobile(), (Texts{record, record}));
    shop->Unsubscribe();
}

TEST(AnalyticsVocabulary, TheMessagesOfTheAggregationAreFoundByTheirOutsideNames) {
    struct Case {
        const char* outsideName;
        const Engine::TypeInfo* type;
    };
    // The expected entries are looked up by C++ type and compared as pointers, so the name must
    // lead to the very same registry entry. Configuration rows hold these texts, so renaming a
    // message breaks the rows that name it.
    for (const Case& c : {Case{"System Session Start", Engine::TypeRegistry::Find<SystemSessionStart>()},
                          Case{"System Scene Load", Engine::TypeRegistry::Find<SystemSceneLoad>()},
                          Case{"System Pause", Engine::TypeRegistry::Find<SystemsPause>()},
                          Case{"Initialization Check Service",
                               Engine::TypeRegistry::Find<Services::Core::InitializationCheckService>()}}) {
        // Cleared for each case, so a lookup that fails cannot pass with the result of the case
        // before.
        const Engine::TypeInfo* found = nullptr;
        EXPECT_TRUE(Services::Core::OutsideClassNameLibrary::TryGetType(c.outsideName, found)) << c.outsideName;
        EXPECT_EQ(found, c.type) << c.outsideName;
    }
    // Worked out outside the macro, because the preprocessor would take the comma between the
    // template arguments as a separator of macro arguments.
    const bool payment =
        Engine::TypeRegistry::IsA<Services::ConcreteServices::Billing::SuccessPaymentEvent, IAnalyticsPayment>();
    EXPECT_TRUE(payment);
}

}  // namespace
