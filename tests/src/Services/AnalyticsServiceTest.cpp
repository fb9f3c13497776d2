// The analytics service: its fan-out over the two SDK stand-ins, its system events, the dummy and the
// app-key back-ends.
#include <gtest/gtest.h>

#include <functional>

#include "AnalyticsTestSupport.h"
#include "Architecture/Common/Exceptions.h"
#include "Services/ConcreteServices/Analytics/AnalyticsHelperComponent.h"
#include "Services/ConcreteServices/Analytics/AppKeyAnalyticsBehaviour.h"
#include "Services/ConcreteServices/Analytics/AppKeyAnalyticsBehaviourV2.h"
#include "Services/ConcreteServices/Analytics/CompositeAnalyticsBehaviour.h"
#include "Services/ConcreteServices/Analytics/DummyAnalyticsBehaviour.h"
#include "Services/ConcreteServices/Analytics/EngineAnalyticsBehaviour.h"
#include "Services/ConcreteServices/Analytics/MobileAnalyticsBehaviour.h"
#include "Services/ConcreteServices/Analytics/SystemSceneLoad.h"
#include "Services/ConcreteServices/Analytics/SystemSessionStart.h"
#include "Services/Core/ServicesManager.h"
#include "ServicesTestSupport.h"
#include "Wrappers/Analytics/AnalyticsController.h"
#include "Wrappers/Analytics/AnalyticsService.h"
#include "engine/scenes/SceneManager.h"
#include "support/EngineFixture.h"

using namespace Services::ConcreteServices::Analytics;
using AnalyticsTests::SdkStandIns;
using Params = std::vector<std::pair<std::string, std::string>>;
using Texts = std::vector<std::string>;

namespace AnalyticsServiceTests {
// A message of the service's own named-event contract.
struct NamedEvent : Services::ConcreteServices::Analytics::IAnalyticsEvent {
    // A text a back-end would show if it received this message; the table below expects none.
    std::string Name() const override { return "Named"; }
    std::string Where = "shore";
};
// Registers the contract and the field, so the service can recognise the message and read its
// parameter. That nothing is recorded is thus not due to an empty message.
ENGINE_TYPE(NamedEvent, "AnalyticsServiceTests.NamedEvent")
    .Implements<Services::ConcreteServices::Analytics::IAnalyticsEvent>()
    .Field("Where", &NamedEvent::Where);
}  // namespace AnalyticsServiceTests

namespace {

// What the service saw on the bus, with the service's state at that moment.
struct SystemEvents {
    // Set by Start() once the manager is made. OnSession does not read it and asks the manager
    // instead.
    std::shared_ptr<AnalyticsService> service;
    std::vector<std::string> seen;
    void OnSession(SystemSessionStart&) {
        // Pushed while the services manager is still starting: ask it for the service.
        auto* manager = Services::Core::ServicesManager::CurrentInstance();
        auto now = manager ? manager->GetService<AnalyticsService>() : nullptr;
        // The state is stored as text at the moment of the message. Reading it after start-up
        // would say Success even if the announcement had come too early.
        seen.push_back(std::string("session:") +
                       (now ? Engine::TypeRegistry::EnumName(now->State()) : std::string("no service")));
    }
    void OnScene(SystemSceneLoad& e) { seen.push_back("scene:" + e.sceneName); }
};

class AnalyticsServiceTest : public Testing::EngineFixture {
protected:
    // The manager is released first, while the bus, the scenes and the SDKs it works with are
    // still there.
    ~AnalyticsServiceTest() override { manager.reset(); }
    // Starts the services manager with the analytics service; the first frame runs its start-up.
    std::shared_ptr<AnalyticsService> Start() {
        // The service is chosen by its registered type name. The entry must be in the collection
        // before the manager is built from it.
        services.settings.Add(
            Services::Core::ServiceSettings("Services.ConcreteServices.Analytics.AnalyticsService", true));
        // Both handlers are subscribed before the manager exists, otherwise the session message of
        // the start-up could be missed.
        services.bus->SubscribeTo(system, &SystemEvents::OnSession);
        services.bus->SubscribeTo(system, &SystemEvents::OnScene);
        manager = std::make_unique<Services::Core::ServicesManager>(
            *services.bus, services.collection.get(), services.controllers,
            std::make_shared<ServicesTests::MemorySerializer>());
        system->service = manager->GetService<AnalyticsService>();
        // One frame more than the start-up needs, so that the helper's report of the time since
        // start-up is in as well.
        Frames(2);
        return system->service;
    }

    SdkStandIns sdk;
    // Runs on the fixture's runtime, so scenes loaded through it are the ones the service hears
    // about.
    Engine::SceneManager scenes{*runtime};
    ServicesTests::ServicesHarness services;
    std::shared_ptr<SystemEvents> system = std::make_shared<SystemEvents>();
    std::unique_ptr<Services::Core::ServicesManager> manager;
};

TEST_F(AnalyticsServiceTest, StartsWithTheMobileThenTheEngineBackEndAndAnnouncesItsSession) {
    auto service = Start();
    ASSERT_TRUE(service);
    EXPECT_FALSE(service->IsNecessary());
    EXPECT_EQ(service->State(), Services::Core::ServiceState::Success);
    // The behaviour is handed out by its interface. The cast shows that it is the fan-out and lets
    // the test look at its back-ends.
    auto* fanOut = dynamic_cast<CompositeAnalyticsBehaviour*>(&service->Behaviour());
    ASSERT_NE(fanOut, nullptr);
    ASSERT_EQ(fanOut->Behaviours().size(), 2u);
    // The order is part of the behaviour: calls go to the back-ends one after the other, so the
    // mobile one has already recorded an event when the engine one refuses it.
    EXPECT_NE(dynamic_cast<MobileAnalyticsBehaviour*>(fanOut->Behaviours()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<EngineAnalyticsBehaviour*>(fanOut->Behaviours()[1].get()), nullptr);
    // Announced once, after the state became Success.
    EXPECT_EQ(system->seen, Texts{"session:Success"});
    // The helper's first frame: the time since start-up, in both SDKs.
    ASSERT_FALSE(sdk.mobile->Events().empty());
    EXPECT_EQ(sdk.mobile->Events()[0].name, "System");
    // Read with at(), so an event without parameters fails with an exception instead of reading
    // past the end. The value is a running time and is not compared.
    EXPECT_EQ(sdk.mobile->Events()[0].parameters.at(0).first, "TimeFromStartup");
    EXPECT_EQ(sdk.engine->Count("System"), 1);
    EXPECT_EQ(runtime->FindObjectsOfType<AnalyticsHelperComponent>().size(), 1u);
}

TEST_F(AnalyticsServiceTest, EveryRoadReachesTheBackEndsAsEachOneTreatsIt) {
    auto service = Start();
    ASSERT_TRUE(service);
    // One call with the connection it runs under and the full list of records expected in each
    // SDK. An empty list means that the call must leave no record there.
    struct Case {
        const char* what;
        bool connected;
        std::function<void()> call;
        Texts mobile;
        Texts engine;
    };
    // Refers into the service, which stays alive through the pointer above it.
    IAnalyticsBehaviour& fanOut = service->Behaviour();
    const std::vector<Case> cases = {
        {"a name with blanks, through the bus",
         true,
         [&] {
             // The mobile back-end removes blanks from the event name ("ItemDestroy") but keeps
             // them in parameter names. The engine keeps both and shows each value's type: 4
             // becomes 4L, true becomes TrueB, 0.25 becomes 0.25D. A parameter made without a
             // value goes out as empty text.
             services.bus->PushEvent(CompleteAnalyticsEvent(
                 "Item Destroy", {AnalyticsParam("Wood Count", 4), AnalyticsParam("Broken", true),
                                  AnalyticsParam("Share", 0.25), AnalyticsParam("Where")}));
         },
         {"ItemDestroy{Wood Count=4,Broken=True,Share=0.25,Where=}"},
         {"Item Destroy{Wood Count=4L,Broken=TrueB,Share=0.25D,Where=\"\"}"}},
        {"an empty parameter array",
         true,
         [&] { services.bus->PushEvent(CompleteAnalyticsEvent("Empty", {})); },
         {"Empty{}"},
         {"Empty{}"}},
        {"the three-text form",
         true,
         [&] { fanOut.PushEvent("Screen", "Menu", "Play"); },
         {"Screen{Menu=Play}"},
         {"Screen{Menu=\"Play\"}"}},
        {"a bare name", true, [&] { fanOut.PushEvent("Launched"); }, {"Launched{}"}, {"Launched{}"}},
        {"a level-up", true, [&] { fanOut.LevelUp(4, {}); }, {"level_up{level=4}"}, {"Game{level_up=4L}"}},
        {"a currency spent",
         true,
         [&] { fanOut.CurrencyAccrual(5, "Gold", AccrualType::Removed, "shop"); },
         {"spend_virtual_currency{Gold=5}"},
         {}},
        {"a currency earned",
         true,
         [&] { fanOut.CurrencyAccrual(7, "Energy", AccrualType::Added, "food"); },
         {"earn_virtual_currency{Energy=7}"},
         {}},
        {"the named-event contract goes in the list form, which no back-end receives",
         true,
         [&] { services.bus->PushEvent(AnalyticsServiceTests::NamedEvent{}); },
         {},
         {}},
        {"an in-app buy reaches no back-end", true, [&] { fanOut.SendInApp("X", "shop", 1, 50, "Gold"); }, {}, {}},
        {"a payment",
         true,
         [&] { fanOut.SendPayment("order-1", 2.5f, "pack", "USD"); },
         {"purchase{currency=USD,value=2.5,transaction_id=order-1,item_id=pack}"},
         {}},
        {"not connected: an event",
         false,
         [&] { fanOut.PushEvent("Screen", "Menu", "Play"); },
         {},
         {"Screen{Menu=\"Play\"}"}},
        {"not connected: a level-up", false, [&] { fanOut.LevelUp(2, {}); }, {}, {"Game{level_up=2L}"}},
        {"not connected: a currency change",
         false,
         [&] { fanOut.CurrencyAccrual(5, "Gold", AccrualType::Added, "x"); },
         {},
         {}},
        {"not connected: a payment still goes",
         false,
         [&] { fanOut.SendPayment("o", 1.0f, "p", "EUR"); },
         {"purchase{currency=EUR,value=1,transaction_id=o,item_id=p}"},
         {}},
    };
    // Both recorders are emptied and the connection is set for each case, so the rows do not
    // depend on one another and a new one can go anywhere. The code after the loop does rely on
    // the last row being a disconnected one.
    for (const Case& c : cases) {
        sdk.mobile->Clear();
        sdk.engine->Clear();
        sdk.Connect(c.connected);
        c.call();
        EXPECT_EQ(sdk.Mobile(), c.mobile) << c.what;
        EXPECT_EQ(sdk.Engine(), c.engine) << c.what;
    }
    // The connection does not hold back user properties.
    sdk.mobile->Clear();
    // The connection is still off from the last row of the table, which is what makes this a check
    // of sending while disconnected.
    fanOut.SetUserProperty("Tier", "gold");
    fanOut.SetUserProperty("Vip", true);
    EXPECT_EQ(sdk.mobile->UserProperties(), (Params{{"Tier", "gold"}, {"Vip", "True"}}));
    // What the mobile back-end holds back is counted by its SDK stand-in.
    sdk.Connect(false);
    fanOut.PushEvent("A");
    fanOut.LevelUp(1, {});
    fanOut.SendPayment("o", 1.0f, "p", "EUR");
    // The event and the level-up are held back, the payment goes through. The count starts again
    // at Clear, so the calls held back in the table do not add to it.
    EXPECT_EQ(sdk.mobile->DroppedCount(), 2u);
}

TEST_F(AnalyticsServiceTest, TwoParametersOfOneNameStopTheFanOutAtTheEngineForThatCallOnly) {
    auto service = Start();
    ASSERT_TRUE(service);
    sdk.mobile->Clear();
    sdk.engine->Clear();
    // Called directly, the fan-out lets the exception through to the caller. The bus, further
    // down, catches and logs it instead.
    EXPECT_THROW(service->Behaviour().PushEvent("Dup", {AnalyticsParam("a", 1), AnalyticsParam("a", 2)}),
                 std::invalid_argument);
    // The mobile back-end takes two parameters of one name and comes first, so its record is there
    // although the call as a whole failed.
    EXPECT_EQ(sdk.Mobile(), Texts{"Dup{a=1,a=2}"});
    EXPECT_EQ(sdk.Engine(), Texts{});
    // On the bus the throw is logged and the pusher goes on.
    services.bus->PushEvent(CompleteAnalyticsEvent("Dup2", {AnalyticsParam("b"), AnalyticsParam("b")}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "An item with the same key has already been added. Key: b"));
    // An ordinary event afterwards shows that the failure leaves nothing behind that blocks later
    // calls.
    service->Behaviour().PushEvent("Next");
    EXPECT_EQ(sdk.Mobile(), (Texts{"Dup{a=1,a=2}", "Dup2{b=,b=}", "Next{}"}));
    // "Dup" and "Dup2" are missing as whole events: the engine does not send a part of a refused
    // one.
    EXPECT_EQ(sdk.Engine(), Texts{"Next{}"});
}

TEST_F(AnalyticsServiceTest, EveryLoadedSceneIsAnnouncedAdditiveOnesToo) {
    // The scenes are empty, since just their names matter, and they have to be known to the
    // manager before they can be loaded.
    scenes.AddScene("Base", [](Engine::Scene&) {});
    scenes.AddScene("Extra", [](Engine::Scene&) {});
    auto service = Start();
    ASSERT_TRUE(service);
    // A single load, which replaces the current scene and would take the helper with it if the
    // helper belonged to that scene.
    scenes.LoadScene("Base");
    Frames(2);
    // An additive load keeps Base in place, yet it must be announced in the same way.
    scenes.LoadScene("Extra", Engine::LoadSceneMode::Additive);
    Frames(2);
    // The list is compared as a whole, so a scene announced twice or a second session message
    // would fail too.
    EXPECT_EQ(system->seen, (Texts{"session:Success", "scene:Base", "scene:Extra"}));
    // The helper is kept across the single load.
    EXPECT_EQ(runtime->FindObjectsOfType<AnalyticsHelperComponent>().size(), 1u);
}

TEST_F(AnalyticsServiceTest, TheHelperRefusesANullService) {
    // Written as try and catch because the message text is checked as well. FAIL leaves the test
    // at once when nothing is thrown.
    try {
        AnalyticsHelperComponent::CreateInstance(nullptr, services.bus.get());
        FAIL() << "no throw";
    } catch (const Architecture::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "service == null");
    }
    // The refusal must not leave a half-made helper behind.
    EXPECT_TRUE(runtime->FindObjectsOfType<AnalyticsHelperComponent>().empty());
}

TEST_F(AnalyticsServiceTest, WithoutAServiceTheControllersBehaviourIsTheDummy) {
    // No root, so no services manager to ask.
    auto& behaviour = Wrappers::Analytics::AnalyticsController::Behaviour();
    // The addresses are compared: it has to be the one shared dummy, not merely another object of
    // that type.
    EXPECT_EQ(&behaviour, DummyAnalyticsBehaviour::Instance().get());
    EXPECT_FALSE(Wrappers::Analytics::AnalyticsController::Instance());
    // The instance is empty at this point. Behaviour() is a static member, so it needs no
    // controller and leads to the dummy again.
    Wrappers::Analytics::AnalyticsController::Instance()->Behaviour().PushEvent("Screen", "Menu", "Play");
    EXPECT_TRUE(log.Has(std::string(DummyAnalyticsBehaviour::Prefix) + " Screen Menu:Play"));
    // The call went to the log and did not reach the SDK.
    EXPECT_TRUE(sdk.mobile->Events().empty());
}

TEST_F(AnalyticsServiceTest, TheDummyWritesEveryCallAndKeepsCurrencyTotals) {
    // Create also makes the new object the shared instance, as the next line checks.
    auto dummy = DummyAnalyticsBehaviour::Create();
    EXPECT_EQ(DummyAnalyticsBehaviour::Instance(), dummy);
    const std::string p = DummyAnalyticsBehaviour::Prefix;
    EXPECT_EQ(p, "<color=#00FFFF>[Analytics]</color> :");
    struct Case {
        std::function<void()> call;
        std::string text;
    };
    // The two accruals at the end add up in the same dummy, and the totals after the loop depend
    // on them.
    const std::vector<Case> cases = {
        {[&] { Engine::Task<void> t = dummy->Initialize(nullptr); }, p + " Dummy Initialize"},
        {[&] { dummy->PushEvent("Launched"); }, p + " Launched"},
        {[&] { dummy->PushEvent("Map", "TravelStart", "North"); }, p + " Map TravelStart:North"},
        {[&] {
             // The list form starts a new line for each parameter and ends with a line break. A
             // parameter without a value keeps its colon, as in "Start:".
             dummy->PushEvent("Fishing", {AnalyticsParam("Start"), AnalyticsParam("Size", 3)});
         },
         p + " Fishing\nStart:\nSize:3\n"},
        {[&] { dummy->SetUserProperty("Tier", "gold"); }, "User.Tier = gold"},
        {[&] { dummy->SetUserProperty("Vip", false); }, "User.Vip = False"},
        {[&] { dummy->SendInApp("X", "shop", 1, 50, "Gold"); }, p + " Send InApp X : shop : 1 : 50 : Gold"},
        {[&] { dummy->SendPayment("order-1", 2.5f, "pack", "USD"); }, p + " Send payment order-1 : 2.5 : pack : USD"},
        {[&] { dummy->CurrencyAccrual(30, "Energy", AccrualType::Added, "food"); }, p + " : Energy 30 Added"},
        {[&] { dummy->CurrencyAccrual(12, "Energy", AccrualType::Removed, "run"); }, p + " : Energy 12 Removed"},
    };
    for (const Case& c : cases) {
        log.Clear();
        c.call();
        const auto messages = log.Messages();
        // Exactly one message per call. It is an ASSERT because the next line reads element 0.
        ASSERT_EQ(messages.size(), 1u) << c.text;
        EXPECT_EQ(messages[0].text, c.text);
    }
    // 30 added and 12 removed leave 18.
    EXPECT_EQ(dummy->Total("Energy"), 18);
    // The in-app buy of 50 Gold does not touch the totals, and a currency that never had an
    // accrual reads as 0.
    EXPECT_EQ(dummy->Total("Gold"), 0);
    // The resources form: one line per entry.
    log.Clear();
    // A price in several resources is written as one line per resource, with the amount before the
    // name: 5 Gold, then 7 Wood.
    dummy->SendInApp("Y", "pack", 2, std::map<std::string, int>{{"Gold", 5}, {"Wood", 7}});
    EXPECT_TRUE(log.Has(p + " Send InApp Y : pack : 2 : 5 : Gold"));
    EXPECT_TRUE(log.Has(p + " Send InApp Y : pack : 2 : 7 : Wood"));
    log.Clear();
    // The exception among the calls: a level-up writes nothing, so it cannot be looked for in the
    // log.
    dummy->LevelUp(3, {});
    EXPECT_TRUE(log.Messages().empty());
    // The dummy takes no settings, and a null entry is answered with false.
    EXPECT_FALSE(dummy->InjectSettings(nullptr));
}

TEST_F(AnalyticsServiceTest, TheAppKeyBackEndsCheckTheirSettingsAndNeverJoin) {
    // A settings record, whether it is enough, and the exact error texts in order.
    struct Case {
        std::shared_ptr<AppKeyAnalyticsSettings> settings;
        bool enough;
        std::vector<std::string> errors;
    };
    auto make = [](std::string app, std::string secret) {
        auto s = std::make_shared<AppKeyAnalyticsSettings>();
        s->AppKey = std::move(app);
        s->SecretKey = std::move(secret);
        return s;
    };
    // Without a record there is a single error and the keys are not looked at. With one, both keys
    // are checked before returning, so two faults give two errors, and a key of one blank counts
    // as empty.
    const std::vector<Case> cases = {
        {nullptr, false, {"Can't find AppKeyAnalyticsSettings"}},
        {make("", " "), false, {"App Key is empty", "Secret Key is empty"}},
        {make("app", ""), false, {"Secret Key is empty"}},
        {make("app", "s3cr3t"), true, {}},
    };
    for (const Case& c : cases) {
        Services::Core::ServiceSettings entry("Services.ConcreteServices.Analytics.AnalyticsService", true);
        // For the null case the entry is left without a record, which is how the settings come to
        // be missing.
        if (c.settings) entry.AddSetting(c.settings);
        // Both forms run through the same checks by way of their base, so a rule changed for one
        // of them shows up here.
        for (std::shared_ptr<AppKeyAnalyticsBehaviourBase> b :
             {std::shared_ptr<AppKeyAnalyticsBehaviourBase>(std::make_shared<AppKeyAnalyticsBehaviour>()),
              std::shared_ptr<AppKeyAnalyticsBehaviourBase>(std::make_shared<AppKeyAnalyticsBehaviourV2>())}) {
            // The list starts with an old error. As "stale" is in none of the expected lists, the
            // check has to clear what it is given and not append to it.
            std::vector<std::exception_ptr> errors{std::make_exception_ptr(std::runtime_error("stale"))};
            EXPECT_EQ(b->IsEnoughSettings(&entry, &errors), c.enough);
            std::vector<std::string> texts;
            // An exception pointer cannot be read directly, so each one is thrown again to get at
            // its text.
            for (auto& e : errors) try {
                    std::rethrow_exception(e);
                } catch (const std::exception& x) {
                    texts.push_back(x.what());
                }
            EXPECT_EQ(texts, c.errors);
            // False even with complete settings, so passing the check above does not make the
            // back-end join.
            EXPECT_FALSE(b->InjectSettings(&entry)) << "never joins the fan-out";
            EXPECT_EQ(b->Settings() != nullptr, c.enough) << "an acceptable record is kept";
        }
    }
    // The secret is masked in the text form and not among the registered (serialized) fields.
    EXPECT_EQ(make("app", "s3cr3t")->ToString(), "AppKey=app, SecretKey=***");
    // An empty secret is printed as empty and not as stars, so the text still tells whether one
    // was set.
    EXPECT_EQ(make("app", "")->ToString(), "AppKey=app, SecretKey=");
    // The registry drives serialization, so a field that it does not know is not written out.
    EXPECT_EQ(Engine::TypeRegistry::Find<AppKeyAnalyticsSettings>()->FindField("SecretKey"), nullptr);
    // The first form refuses user properties with a logged exception; the second ignores them.
    AppKeyAnalyticsBehaviour first;
    first.SetUserProperty("k", "v");
    // The call itself returns normally and the refusal is visible just in the log.
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "not implemented"), 1);
    AppKeyAnalyticsBehaviourV2 second;
    second.SetUserProperty("k", true);
    // Still 1: the second form added no entry of its own. Clearing the log in between would change
    // what this count means.
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "not implemented"), 1);
}

TEST(AnalyticsRecorder, KeepsTheLatestEventsAndCountsAll) {
    Platform::AnalyticsRecorder recorder;
    // Five more than the recorder keeps, so E0 to E4 are dropped and E5 becomes the oldest one.
    for (std::size_t i = 0; i < Platform::AnalyticsRecorder::MaxKept + 5; ++i)
        recorder.LogEvent("E" + std::to_string(i));
    // The total counts the dropped events too, unlike the size of the kept list.
    EXPECT_EQ(recorder.TotalCount(), Platform::AnalyticsRecorder::MaxKept + 5);
    EXPECT_EQ(recorder.Events().size(), Platform::AnalyticsRecorder::MaxKept);
    EXPECT_EQ(recorder.Events().front().name, "E5");
    recorder.Clear();
    // Clear resets the total as well as the list, which the other tests rely on when they clear
    // the SDKs between steps.
    EXPECT_EQ(recorder.TotalCount(), 0u);
}

}  // namespace
