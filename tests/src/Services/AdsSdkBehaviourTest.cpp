// The SDK ads back-end over the scripted SDK, whose callbacks come from its own worker thread. Every
// step waits (bounded) until the worker has delivered what was asked so far and then runs one frame,
// so what the requests see never depends on the worker's timing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Services/ConcreteServices/Advertisement/AdsSdkBehaviour.h"
#include "Services/ConcreteServices/Advertisement/AdsSdkFixer.h"
#include "Services/ConcreteServices/Advertisement/AdvertisementManager.h"
#include "Services/ConcreteServices/Advertisement/AdvertiseRewardsHandler.h"
#include "Services/ConcreteServices/Advertisement/DummyAdvertiseBehaviour.h"
#include "Services/Core/OptionalBackends.h"
#include "Services/Core/ServicesManager.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "platform/Ads/AdsSdkRoutineHost.h"
#include "platform/Ads/ScriptedAdsSdk.h"
#include "src/Services/ServicesTestSupport.h"
#include "support/EngineFixture.h"

using namespace Services::ConcreteServices::Advertisement;
using Platform::ScriptedAdsSdk;
using Services::Core::Callback;

namespace {

// Seconds per step. The time checks are built on it: a delay of 5 seconds takes about 50 steps,
// and a slack of three frames is 0.3 seconds.
constexpr float kFrame = 0.1f;

// Flattens an answer into one line so that the tables can compare plain strings, as in "failed
// Failed Video (Timeout)". The brackets appear only when there is an error text.
std::string Text(const Callback<AdsData>& c) {
    return std::string(c.IsSuccess() ? "success " : "failed ") + Engine::TypeRegistry::EnumName(c.Data().AdsResult) +
           " " + c.Data().PlacemenId + (c.Error().empty() ? "" : " (" + c.Error() + ")");
}

// Owns the scripted SDK and the back-end under test, and records what the back-end reports through
// its two hooks. Start builds the pair and Step moves it forward.
class AdsSdkBehaviourTest : public Testing::EngineFixture {
public:  // the cases' checks reach these through the test
    // The current SDK is held statically and would outlive the test, so it is cleared for
    // whichever test runs next.
    ~AdsSdkBehaviourTest() override { Platform::AdsPlatform::SetCurrent(nullptr); }

    // A fresh SDK and back-end, initialized and done with its preloads.
    void Start(std::vector<PlacementData> placements, float showTimeout = 180.0f, bool initFails = false) {
        // A table test calls Start once per row, so the fixture lets go of the old back-end before
        // its SDK is replaced.
        behaviour.reset();
        sdk = std::make_shared<ScriptedAdsSdk>();
        // Has to be set before Initialize, which is the call it is meant to make fail.
        sdk->SetInitializationFails(initFails);
        Platform::AdsPlatform::SetCurrent(sdk);
        auto settings = std::make_shared<AdsSdkSettings>();
        settings->ProjectId = "4400001";
        settings->IsTestMode = true;
        settings->Placements = std::move(placements);
        settings->ShowTimeout = showTimeout;
        Services::Core::ServiceSettings entry("Services.ConcreteServices.Advertisement.AdvertisementManager", true);
        entry.AddSetting(settings);
        behaviour = std::make_shared<AdsSdkBehaviour>();
        // The hooks are in place before Initialize, so failures during start-up are recorded too.
        // The table clears the list before Start and would notice an unexpected one.
        behaviour->OnFailed = [this](const Callback<>& c) { failures.push_back(c.Error()); };
        behaviour->OnRequestFinished = [this] { ++finished; };
        ASSERT_TRUE(behaviour->InjectSettings(&entry));
        // The result is expected to be true even when initFails is set. That failure shows up in
        // the log and in the answers to later requests, not here.
        ASSERT_TRUE(behaviour->Initialize().Result());
        // Gives the preloads time to arrive, so that load counts taken after Start already include
        // them.
        Steps(5);
    }
    void Step() {
        // The wait comes first so that what the worker has delivered is there for this frame.
        // Pumping last gives the SDK the game time as it stands after the frame.
        ASSERT_TRUE(sdk->WaitIdle()) << "the SDK's worker never went idle";
        Frame(kFrame);
        sdk->Pump(Engine::Time::GameTimeDouble());
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    // Steps until the request answers; a bound in frames, far above any case's length.
    Callback<AdsData> Answer(Engine::Task<Callback<AdsData>>& request, int maxSteps = 4000) {
        // 4000 steps of 0.1 seconds are 400 seconds, well above the default show time-out of 180.
        // A request that is already done takes no step at all.
        for (int i = 0; i < maxSteps && !request.IsDone(); ++i) Step();
        EXPECT_TRUE(request.IsDone()) << "the request never answered";
        // Result is not read from an unfinished task. A made-up failure is returned instead, so
        // the caller can go on and report its own mismatch.
        return request.IsDone() ? request.Result() : Callback<AdsData>::Failed("never");
    }

    int Logged(const std::string& text) const { return log.Count(text); }

    std::shared_ptr<ScriptedAdsSdk> sdk;
    std::shared_ptr<AdsSdkBehaviour> behaviour;
    std::vector<std::string> failures;
    int finished = 0;
};

// Each row starts a fresh SDK and back-end, makes one request under a script, and compares the
// answer, the errors OnFailed heard and, where given, a log line. A row's hook may itself step the
// request to its end.
TEST_F(AdsSdkBehaviourTest, RequestsFollowTheSdksAnswers) {
    using Outcome = ScriptedAdsSdk::ShowOutcome;
    // The defaults are a load that succeeds and a show that takes no time, so a row names only
    // what differs.
    auto script = [](Outcome show, double seconds = 0.0, bool loads = true) {
        ScriptedAdsSdk::PlacementScript s;
        s.Show = show;
        s.ShowSeconds = seconds;
        s.LoadSucceeds = loads;
        return s;
    };
    // Handed to a row's hook. Its references point at the fixture and at the loop's local request,
    // so it must not be kept after the hook returns.
    struct Context {
        AdsSdkBehaviourTest& t;
        Engine::Task<Callback<AdsData>>& request;
        int loadsBefore;  // the SDK's loads of the placement before the request
    };
    const struct {
        const char* name;
        std::vector<PlacementData> placements;
        ScriptedAdsSdk::PlacementScript script;
        const char* id;
        std::function<void(Context&)> during;  // runs after the request is made; may check more
        const char* expected;
        std::vector<std::string> failures;  // what OnFailed heard
        const char* log;                    // a line the run logs ("" for none)
    } cases[] = {
        {"a loaded ad of a placement with a delay shows that long after the request",
         {{"Menu", 5.0f}},
         script(Outcome::Completed),
         "Menu",
         [](Context& c) {
             // The count before the request already includes the preload from Start, so an
             // unchanged count means the request used the ad that was ready.
             EXPECT_EQ(c.t.sdk->LoadCalls("Menu"), c.loadsBefore) << "preloaded, not loaded again";
             const double asked = Engine::Time::GameTimeDouble();
             c.t.Answer(c.request);
             ASSERT_EQ(c.t.sdk->Shows().size(), 1u);
             // The lower bound allows for rounding in the summed frame times. The upper one is 5.3
             // seconds, the delay plus three frames.
             EXPECT_GE(c.t.sdk->Shows()[0].GameTime - asked, 5.0 - 1e-6);
             EXPECT_LT(c.t.sdk->Shows()[0].GameTime - asked, 5.0 + 3 * kFrame);
         },
         "success Finished Menu",
         {},
         "[AdvertisementManager] Show complete Menu"},
        {"a placement not configured is loaded on request and shown at once",
         {{"Menu", 2.0f}},
         script(Outcome::Completed),
         "Other",
         [](Context& c) {
             const double asked = Engine::Time::GameTimeDouble();
             c.t.Answer(c.request);
             // Other is not in the configured list and so was not preloaded; the one load is the
             // request's own. The 2 second delay belongs to Menu and must not apply, hence the
             // bound of 0.5 seconds below.
             EXPECT_EQ(c.t.sdk->LoadCalls("Other"), 1);
             ASSERT_EQ(c.t.sdk->Shows().size(), 1u);
             EXPECT_LT(c.t.sdk->Shows()[0].GameTime - asked, 5 * kFrame);
         },
         "success Finished Other",
         {},
         "[AdvertisementManager] Load complete Other"},
        {"a second request while the placement shows answers it cannot show two",
         {},
         script(Outcome::Completed, 3.0),
         "Video",
         [](Context& c) {
             // The second request means something only once the first show is running. The loop
             // stops at that point or after 100 steps, and the show's 3 seconds leave room for the
             // second answer.
             for (int i = 0; i < 100 && c.t.sdk->Shows().empty(); ++i) c.t.Step();
             ASSERT_EQ(c.t.sdk->Shows().size(), 1u);
             auto second = c.t.behaviour->Request("Video");
             EXPECT_EQ(Text(c.t.Answer(second)), "failed Failed Video (Can't show multiple)");
             EXPECT_FALSE(c.request.IsDone()) << "the first show goes on";
             // Refusing the second request must not remove the status of the first, which still
             // needs it to finish.
             EXPECT_TRUE(c.t.behaviour->HasShowStatus("Video"));
         },
         "success Finished Video",
         {"Can't show multiple"},
         ""},
        {"a skipped ad is a success with Skipped",
         {},
         script(Outcome::Skipped, 1.0),
         "Video",
         nullptr,
         "success Skipped Video",
         {},
         "[AdvertisementManager] Show complete Video"},
        {"a failed show answers failed",
         {},
         script(Outcome::Failed, 1.0),
         "Video",
         nullptr,
         "failed Failed Video",
         {""},
         "[AdvertisementManager] Show failure Video player error VideoPlayerError Video"},
        {"after a load failure the show is asked for and its answer decides",
         {},
         script(Outcome::Completed, 1.0, false),
         "Video",
         [](Context& c) {
             // The failed load is reported through OnFailed as "No fill", but the request's own
             // answer comes from the show. That is why this row expects a success and a failure
             // together.
             c.t.Answer(c.request);
             EXPECT_EQ(c.t.sdk->Shows().size(), 1u);
         },
         "success Finished Video",
         {"No fill"},
         "[AdvertisementManager] Load failure: No fill NoFill : Video "},
        {"a status removed during the show answers an internal error",
         {},
         script(Outcome::Never),
         "Video",
         [](Context& c) {
             for (int i = 0; i < 100 && c.t.sdk->Shows().empty(); ++i) c.t.Step();
             ASSERT_EQ(c.t.sdk->Shows().size(), 1u);
             // The script never answers, so without this removal the request would end as a
             // time-out after 10 seconds. "Internal Error" proves that the missing status ended
             // it.
             c.t.behaviour->RemoveShowStatus("Video");
         },
         "failed Failed Video (Internal Error)",
         {"Internal Error"},
         ""},
        {"a show never answered times out and the placement can show again",
         {},
         script(Outcome::Never),
         "Video",
         [](Context& c) {
             // The time-out is measured on the real-time clock, while the placement delay above is
             // checked on game time. The 10 seconds come from the value the loop passes to Start.
             const double asked = Engine::Time::RealTimeDouble();
             EXPECT_EQ(Text(c.t.Answer(c.request)), "failed Failed Video (Timeout)");
             EXPECT_GE(Engine::Time::RealTimeDouble() - asked, 10.0 - 1e-3);
             EXPECT_FALSE(c.t.behaviour->HasShowStatus("Video"));
             // Replaces the script that never answers for this placement, so that the second
             // request can complete.
             ScriptedAdsSdk::PlacementScript completes;
             c.t.sdk->Script("Video", completes);
             // A status left behind by the time-out would make this request fail with "Can't show
             // multiple".
             auto again = c.t.behaviour->Request("Video");
             EXPECT_EQ(Text(c.t.Answer(again)), "success Finished Video");
         },
         "failed Failed Video (Timeout)",
         {"Timeout"},
         ""},
        {"a show answered after the time-out changes nothing",
         {},
         script(Outcome::Completed, 20.0),
         "Video",
         [](Context& c) {
             EXPECT_EQ(Text(c.t.Answer(c.request)), "failed Failed Video (Timeout)");
             // Counted after the time-out and compared again later, so a completion that was
             // handled late would show as a higher number.
             const int completes = c.t.Logged("[AdvertisementManager] Show complete Video");
             // The show lasts 20 seconds and the request gave up after 10. These 150 steps add 15
             // more, which carries the run past the moment the SDK answers.
             c.t.Steps(150);  // past the SDK's late answer
             EXPECT_FALSE(c.t.behaviour->HasShowStatus("Video"));
             EXPECT_EQ(c.t.Logged("[AdvertisementManager] Show complete Video"), completes);
         },
         "failed Failed Video (Timeout)",
         {"Timeout"},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so the records are reset before Start and hold this row's
        // events alone.
        failures.clear();
        finished = 0;
        Start(c.placements, 10.0f);
        // Set after Start, so the preloads run under the SDK's own defaults and the row's script
        // governs what follows the request.
        sdk->SetDefaultScript(c.script);
        const int loadsBefore = sdk->LoadCalls(c.id);
        auto request = behaviour->Request(c.id);
        Context context{*this, request, loadsBefore};
        if (c.during) c.during(context);
        // When the hook has already driven the request to its end, this returns the stored answer
        // without another step.
        EXPECT_EQ(Text(Answer(request)), c.expected);
        EXPECT_EQ(failures, c.failures);
        // A lower bound and not an exact number, because some rows make a second request that
        // finishes as well.
        EXPECT_GE(finished, 1);
        if (*c.log) {
            EXPECT_TRUE(log.Has(c.log)) << log.Dump();
        }
        // Shows that the project id and the test mode from the settings reached the SDK.
        EXPECT_EQ(sdk->GameId(), "4400001");
        EXPECT_TRUE(sdk->TestMode());
    }
}

// The request must be answered without a single step, since there is nothing to wait for. It also
// queues a new initialization, which the SDK sees within the next two steps.
TEST_F(AdsSdkBehaviourTest, NotInitializedAnswersAndQueuesAnInitialization) {
    Start({}, 180.0f, true);
    EXPECT_TRUE(log.Has("Initialization failed")) << log.Dump();
    // Start has already tried to initialize, so the new call is counted from here.
    const int before = sdk->InitializeCalls();
    auto request = behaviour->Request("Video");
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(Text(request.Result()), "failed Failed Video (NOT_INITIALIZED)");
    Steps(2);
    EXPECT_EQ(sdk->InitializeCalls(), before + 1);
    EXPECT_TRUE(sdk->Shows().empty());
    EXPECT_EQ(behaviour->Cancel("Video").Result().Error(), "Not supported");
}

// One back-end object serves all the rows, so the answer must depend on the settings passed in and
// not on an earlier call.
TEST_F(AdsSdkBehaviourTest, SettingsMustNameTheProject) {
    AdsSdkBehaviour b;
    const struct {
        const char* name;
        std::optional<std::string> projectId;  // none: no settings record
        bool enough;
        const char* error;
    } cases[] = {
        {"a project id", std::string("4400001"), true, ""},
        {"a blank project id", std::string("  "), false, "Project Id is empty"},
        {"no record", std::nullopt, false, "Can't find AdsSdkSettings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Services::Core::ServiceSettings entry("Services.ConcreteServices.Advertisement.AdvertisementManager", true);
        // Without an id no record is added at all, which is a different error from a record whose
        // id is blank.
        if (c.projectId) {
            auto s = std::make_shared<AdsSdkSettings>();
            s->ProjectId = *c.projectId;
            entry.AddSetting(s);
        }
        // The list starts with an old error. Expecting zero or one entries afterwards means the
        // check has to drop what was there before it adds its own.
        std::vector<std::exception_ptr> errors{std::make_exception_ptr(std::runtime_error("stale"))};
        EXPECT_EQ(b.IsEnoughSettings(&entry, &errors), c.enough);
        ASSERT_EQ(errors.size(), c.enough ? 0u : 1u);
        if (!c.enough) {
            try {
                // An exception_ptr cannot be read directly, so the stored error is thrown again to
                // get at its text. The assert on the size ensures that the first entry exists.
                std::rethrow_exception(errors[0]);
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
        }
    }
}

// A settings entry that names no controller types, so the manager runs with services alone.
struct NoControllers : Services::Core::AbstractServiceControllersSettings {
    std::vector<const Engine::TypeInfo*> ServiceControllerTypes() const override { return {}; }
};

// With nothing installed the service falls back to the dummy. With an installed class of the wrong
// kind it does not: it then has no back-end, and asking for one throws.
TEST_F(AdsSdkBehaviourTest, TheServiceChoosesItsBackEndByWhatIsInstalled) {
    const std::string name = AdvertisementManager::SdkBehaviourName;
    struct Uninstall {
        std::string name;
        // The registry is reached through static calls and outlasts the test, so an entry left in
        // it could change the back-end chosen elsewhere.
        ~Uninstall() { Services::Core::OptionalBackends::Uninstall(name); }
    } uninstall{name};  // also when a check below ends the test early
    const struct {
        const char* label;
        const Engine::TypeInfo* installed;  // null: nothing installed under the SDK back-end's name
        const char* created;                // "" for none
    } cases[] = {
        {"nothing installed", nullptr, "DummyAdvertiseBehaviour"},
        {"the SDK back-end", Engine::TypeRegistry::Find<AdsSdkBehaviour>(), "AdsSdkBehaviour"},
        {"a class that is no ads back-end", Engine::TypeRegistry::Find<Platform::AdsSdkRoutineHost>(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        sdk = std::make_shared<ScriptedAdsSdk>();
        Platform::AdsPlatform::SetCurrent(sdk);
        // Both branches set the registry outright, so a row does not depend on what the previous
        // one left.
        if (c.installed)
            Services::Core::OptionalBackends::Install(name, *c.installed);
        else
            Services::Core::OptionalBackends::Uninstall(name);
        // Built anew for each row. The manager is declared after the harness and is therefore
        // destroyed first, while the bus and collection it was given still exist.
        ServicesTests::ServicesHarness harness;
        // The back-end's own entry is present and enabled in all three rows, so the outcome
        // depends on what is installed and not on the settings.
        harness.settings.Add(Services::Core::ServiceSettings(AdvertisementManager::SdkBehaviourName, true));
        harness.settings.Add(
            Services::Core::ServiceSettings("Services.ConcreteServices.Advertisement.AdvertisementManager", true));
        harness.collection->SettingsList().push_back(std::make_shared<NoControllers>());
        Services::Core::ServicesManager manager(*harness.bus, harness.collection.get(), harness.controllers,
                                                std::make_shared<ServicesTests::MemorySerializer>());
        Steps(3);
        auto ads = manager.GetService<AdvertisementManager>();
        ASSERT_NE(ads, nullptr);
        if (*c.created) {
            // The log is not emptied between rows, but the two class names differ, so an earlier
            // row's line cannot satisfy this check.
            EXPECT_TRUE(log.Has(std::string("[AdvertisementManager] CreatedApi ") + c.created)) << log.Dump();
            EXPECT_NO_THROW(ads->Behaviour());
        } else {
            try {
                ads->Behaviour();
                // Reached only when Behaviour returns normally. Without it, a missing exception
                // would pass unnoticed.
                ADD_FAILURE() << "no back-end, yet Behaviour answered";
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Not Initialized Behaviour");
            }
        }
    }
}

// Counts the rewards it receives and leaves them untouched.
class CountingRewards : public AdvertiseRewardsHandler {
public:
    int heard = 0;
    void ProcessReward(AdvertiseRewardData&) override { ++heard; }
};

// The expected counts are running totals. The 1 stays for the event sent while disabled, and the
// final 2 shows that this event was not delivered later on.
TEST_F(AdsSdkBehaviourTest, ARewardsHandlerHearsTheBusOnlyWhileEnabled) {
    ServicesTests::ServicesHarness harness;
    harness.collection->SettingsList().push_back(std::make_shared<NoControllers>());
    Services::Core::ServicesManager manager(*harness.bus, harness.collection.get(), harness.controllers,
                                            std::make_shared<ServicesTests::MemorySerializer>());
    auto* handler = Engine::SceneObject::Create("Rewards")->AddComponent<CountingRewards>();
    const struct {
        bool enabled;
        int heard;
    } steps[] = {{true, 1}, {false, 1}, {true, 2}};
    for (const auto& step : steps) {
        handler->SetEnabled(step.enabled);
        AdvertiseRewardData reward;
        harness.bus->PushEvent(reward);
        EXPECT_EQ(handler->heard, step.heard) << (step.enabled ? "enabled" : "disabled");
    }
}

// Compares the host component before and after two scene changes to prove that the same object
// survives, not merely that some host exists.
TEST_F(AdsSdkBehaviourTest, TheFixerKeepsTheSdksHostAcrossSceneLoads) {
    Engine::SceneManager scenes(*runtime);
    scenes.AddScene("One", [](Engine::Scene&) { Engine::SceneObject::Create("Thing"); });
    scenes.AddScene("Two", [](Engine::Scene&) { Engine::SceneObject::Create("Other"); });
    ASSERT_TRUE(scenes.LoadScene("One"));  // the first scene: the fixer's first check finds no host yet
    Frames(2);
    EXPECT_EQ(AdsSdkFixer::Host(), nullptr);
    Start({});  // the SDK makes its host in the active scene
    auto* made = runtime->FindObjectOfType<Platform::AdsSdkRoutineHost>();
    ASSERT_NE(made, nullptr);
    // Called directly, now that the host exists, so that the fixer takes hold of it before the
    // next scene load.
    AdsSdkFixer::Check();
    EXPECT_EQ(AdsSdkFixer::Host(), made->Owner());
    // Two changes in a row, back to the first scene, so that surviving one load by chance is not
    // enough.
    for (const char* scene : {"Two", "One"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(scenes.LoadScene(scene));
        Frames(2);
        auto* host = runtime->FindObjectOfType<Platform::AdsSdkRoutineHost>();
        ASSERT_NE(host, nullptr) << "the host went with the scene";
        // A host created anew after the load would pass the null check but fail this comparison.
        EXPECT_EQ(host, made);
        EXPECT_EQ(AdsSdkFixer::Host(), made->Owner());
    }
}

}  // namespace
