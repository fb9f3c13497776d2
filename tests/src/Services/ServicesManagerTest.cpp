/*
 * Drives a ServicesManager over scripted services and checks attempt order, retries, progress
 * data, bus messages and record writes. A test adds services through the fixture, scripts them
 * through the returned pointers and then calls Start; the manager takes them in the order they
 * were added. The run goes ahead inside the manager's constructor until something has to wait, and
 * from there Frames moves it on. One shared journal, a recorder on the bus and an in-memory
 * serializer keep what happened as lists that the tests compare.
 */
#include "Services/Core/ServicesManager.h"

#include <gtest/gtest.h>

#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "Services/Core/FinallyInitializedService.h"
#include "Services/Core/GameEngineEventListener.h"
#include "ServicesTestSupport.h"
#include "support/EngineFixture.h"

using namespace Services::Core;
using namespace ServicesTests;

namespace {

struct RecordA {
    int value = 0;
};
struct RecordB {
    int value = 0;
};

// A service that registers a record at injection.
class RecordingService : public ScriptedService {
public:
    void Inject(ServicesManager& manager, Architecture::EventManager::EventManager& bus) override {
        ScriptedService::Inject(manager, bus);
        // These calls register the records, and their order is the order of the later writes:
        // RecordA, then RecordB. With nothing stored, MemorySerializer hands back a newly created
        // record.
        a = manager.Deserialize<RecordA>();
        b = manager.Deserialize<RecordB>();
    }
    std::shared_ptr<RecordA> a;
    std::shared_ptr<RecordB> b;
};

}  // namespace

ENGINE_TYPE_AS(ServicesTests_RecordA, RecordA, "ServicesTests.RecordA").Field("value", &RecordA::value);
ENGINE_TYPE_AS(ServicesTests_RecordB, RecordB, "ServicesTests.RecordB").Field("value", &RecordB::value);
ENGINE_TYPE_AS(ServicesTests_RecordingService, RecordingService, "ServicesTests.RecordingService")
    .Base<ServicesTests::ScriptedService>();

class ServicesManagerTest : public Testing::EngineFixture {
protected:
    // Gives the settings an enabled entry that refers to this very instance, so the test can go on
    // scripting the service through the returned pointer. Set outcomes and gate before Start,
    // since the first attempts may be over by the time Start returns.
    template <class S = ScriptedService>
    std::shared_ptr<S> Add(const std::string& name, bool necessary = true) {
        auto s = std::make_shared<S>();
        s->name = name;
        s->necessary = necessary;
        s->journal = &journal;
        ServiceSettings entry(Engine::TypeRegistry::TypeOf(*s)->FullName(), true);
        entry.SetReferenceService(s);
        settings.Add(std::move(entry));
        return s;
    }
    // Call it after the other Add calls: the run follows the settings order, and the initialized
    // event comes with this service.
    void AddFinal() { settings.Add(ServiceSettings("Services.Core.FinallyInitializedService", true)); }
    void Start() {
        manager =
            std::make_unique<ServicesManager>(*bus, collection.get(), controllers, serializer, [this] { ++callbacks; });
    }
    ServicesManagerTest() { collection->SettingsList().push_back(settingsAsset); }
    // Ends the manager while the rest of the fixture still stands; callbacks is declared after it
    // and would otherwise go first, though the manager's lambda writes to it.
    ~ServicesManagerTest() override { manager.reset(); }

    std::shared_ptr<Architecture::EventManager::EventManager> bus =
        std::make_shared<Architecture::EventManager::EventManager>();
    Architecture::Core::Controller::ControllersManager controllers{nullptr, bus};
    std::shared_ptr<Game::GameSetups::SettingsCollection> collection =
        std::make_shared<Game::GameSetups::SettingsCollection>();
    std::shared_ptr<ServicesSettings> settingsAsset = std::make_shared<ServicesSettings>();
    ServicesSettings& settings = *settingsAsset;
    std::shared_ptr<BusRecorder> recorder = BusRecorder::On(*bus);
    BusRecorder& sink = *recorder;
    std::shared_ptr<MemorySerializer> serializer = std::make_shared<MemorySerializer>();
    std::vector<std::string> journal;
    std::unique_ptr<ServicesManager> manager;
    int callbacks = 0;
};

TEST_F(ServicesManagerTest, NecessaryFailureReturnsBeforeNextAndResumesAfterDelayedRetry) {
    auto a = Add("A");
    auto b = Add("B");
    // Two scripted failures, then an empty queue, which means success: B takes three attempts. The
    // two waits of about 60 frames each fit into the 230 frames run below.
    b->outcomes = {Outcome::Fail, Outcome::Fail};
    auto c = Add("C");
    AddFinal();
    Start();

    // The first attempt of B fails at once: the run waits before trying again, C is untouched.
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(
        log.Has(Engine::LogLevel::Warning, "Necessary service ServicesTests.ScriptedService failed; retrying in 1 s"));
    Frames(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(sink.initializedEvents, 0);
    Frames(200);
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "B", "B", "C"}));
    ASSERT_EQ(b->attemptFrames.size(), 3u);
    EXPECT_GE(b->attemptFrames[1] - b->attemptFrames[0], 59);  // a second at 60 frames per second
    EXPECT_GE(b->attemptFrames[2] - b->attemptFrames[1], 59);
    EXPECT_EQ(a->attemptFrames.size(), 1u);  // a succeeded service is skipped when passed again
    EXPECT_EQ(sink.initializedEvents, 1);
    // The last entry is this check and not "initialized", so the event goes out before the
    // service's own success (status 2) is announced.
    EXPECT_EQ(sink.order.back(), "check:FinallyInitializedService:2");
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(manager->Run().IsDone());
}

TEST_F(ServicesManagerTest, GateServiceWaitsForTheRetryFlagWithoutDelay) {
    auto gate = Add("Gate");
    gate->gate = true;
    gate->outcomes = {Outcome::Fail};
    auto after = Add("After");
    AddFinal();
    Start();
    Frames(2);
    EXPECT_TRUE(journal.empty());
    gate->retry = true;  // the player presses retry: the check runs and fails
    Frames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"Gate"}));
    EXPECT_EQ(gate->State(), ServiceState::Initialization);  // waiting for the player again
    // Five seconds at 60 frames per second, well beyond the one-second delay of an ordinary retry:
    // without the flag no further attempt may appear.
    Frames(300);
    EXPECT_EQ(journal, (std::vector<std::string>{"Gate"}));
    EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, "retrying in"));
    gate->retry = true;
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"Gate", "Gate", "After"}));
    EXPECT_EQ(sink.initializedEvents, 1);
}

TEST_F(ServicesManagerTest, ExceptionEndsTheStepAsFailedAndTheRunGoesOn) {
    auto a = Add("A");
    // The throw leaves Initialize before it sets a final state, so the Failed seen below has to
    // come from the manager.
    a->outcomes = {Outcome::Throw};
    auto optional = Add("Optional", false);
    optional->outcomes = {Outcome::Throw};
    AddFinal();
    Start();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "A exploded"));
    EXPECT_EQ(a->State(), ServiceState::Failed);
    ASSERT_GE(sink.checks.size(), 2u);
    EXPECT_EQ(sink.checks[1].Status, ServiceState::Failed);
    Frames(120);
    EXPECT_EQ(a->State(), ServiceState::Success);
    EXPECT_EQ(optional->State(), ServiceState::Failed);  // not necessary: left failed, the run moves on
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "Optional exploded"));
    EXPECT_EQ(sink.initializedEvents, 1);
    // A and the final service make 2; Optional is not counted.
    EXPECT_EQ(ServicesManager::ServiceInitializationData().InitializedCount, 2);
}

TEST_F(ServicesManagerTest, ProgressSequenceAndTwoMessagesPerInitializedService) {
    Add("A");
    auto failing = Add("B", false);
    failing->outcomes = {Outcome::Fail};
    std::vector<ServicesInitializationData> seen;
    // Added before Start because the whole run happens inside it: no service here waits, and an
    // optional failure is not retried. The event belongs to the class and the handler refers to a
    // local vector, so it has to be removed again.
    auto token = ServicesManager::OnUpdateServiceInitializationData.Add(
        [&](const ServicesInitializationData& d) { seen.push_back(d); });
    Start();
    ServicesManager::OnUpdateServiceInitializationData.Remove(token);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].TotalCount, 2);
    // The starting InitializedCount is taken from the first report, not fixed by the test. Two
    // reports per service follow: the last number moves on when a service begins, and the middle
    // one rises after a success.
    EXPECT_EQ(seen[1], (ServicesInitializationData{2, seen[0].InitializedCount, 1}));
    EXPECT_EQ(seen[2], (ServicesInitializationData{2, 1, 1}));
    EXPECT_EQ(seen[3], (ServicesInitializationData{2, 1, 2}));
    EXPECT_EQ(seen[4], (ServicesInitializationData{2, 1, 2}));  // the failed optional one is not counted
    EXPECT_EQ(sink.order, (std::vector<std::string>{"check:ScriptedService:1", "check:ScriptedService:2",
                                                    "check:ScriptedService:1", "check:ScriptedService:3"}));
    EXPECT_TRUE(log.Has("<color=green>[ServiceManager]</color> Initialize (2/2):  ServicesTests.ScriptedService"));
}

TEST_F(ServicesManagerTest, RecordsWrittenAfterEveryStepAndOnFocusLoss) {
    auto recording = Add<RecordingService>("R");
    auto gate = Add("Gate");
    gate->gate = true;
    Start();
    ASSERT_TRUE(recording->a && recording->b);
    // One step ran (R); Gate is waiting. Each write stores every record in registration order.
    EXPECT_EQ(serializer->writes, (std::vector<std::string>{"ServicesTests.RecordA", "ServicesTests.RecordB"}));
    // Losing focus writes both records again, 2 + 2 = 4, and gaining it writes none. The step of
    // Gate then adds two more, making 6.
    runtime->SetFocus(false);  // before the run finished
    EXPECT_EQ(serializer->writes.size(), 4u);
    runtime->SetFocus(true);
    EXPECT_EQ(serializer->writes.size(), 4u);
    gate->retry = true;
    Frames(2);
    EXPECT_EQ(serializer->writes.size(), 6u);
}

TEST_F(ServicesManagerTest, FocusLossStillWritesAfterTheHubIsCreatedAgain) {
    Add<RecordingService>("R");
    Start();
    const auto afterStart = serializer->writes.size();
    runtime->SetFocus(false);
    EXPECT_EQ(serializer->writes.size(), afterStart + 2);
    // Replaces the object that carries the focus signal while the manager lives on. The next loss
    // must still add two writes, which gives afterStart + 4.
    runtime->DestroyImmediate(GameEngineEventListener::Instance().Owner());
    GameEngineEventListener::Instance();  // a new hub object
    runtime->SetFocus(true);
    runtime->SetFocus(false);
    EXPECT_EQ(serializer->writes.size(), afterStart + 4);
    manager.reset();  // a manager that is gone writes nothing
    runtime->SetFocus(false);
    EXPECT_EQ(serializer->writes.size(), afterStart + 4);
}

// OtherScriptedService derives from ScriptedService, so the base type and IService match all three
// services and the settings order decides: first is the answer. Asking for the derived type passes
// over it and finds other.
TEST_F(ServicesManagerTest, GetServiceAnswersTheEarliestMatch) {
    auto first = Add("first");
    auto other = Add<OtherScriptedService>("other");
    auto second = Add("second");
    settings.Add(ServiceSettings("ServicesTests.Unknown", true));           // unresolvable: skipped
    settings.Add(ServiceSettings("ServicesTests.ScriptedService", false));  // disabled: skipped
    Start();
    EXPECT_EQ(manager->Services().size(), 3u);
    EXPECT_EQ(manager->GetService<ScriptedService>(), first);
    EXPECT_EQ(manager->GetService<OtherScriptedService>(), other);
    EXPECT_EQ(manager->GetService<IService>(), first);
    EXPECT_EQ(manager->GetService<FinallyInitializedService>(), nullptr);
    EXPECT_EQ(manager->GetService(typeid(OtherScriptedService)), other);
    EXPECT_EQ(manager->GetService(typeid(FinallyInitializedService)), nullptr);
    EXPECT_EQ(first->injects, 1);
}

TEST_F(ServicesManagerTest, ReadyMadeServiceIsResetAndInitializedAgain) {
    auto a = Add("A");
    a->outcomes = {Outcome::Succeed, Outcome::Succeed};
    std::vector<ServiceState> states;
    a->OnChangeState().Add([&](ServiceState s) { states.push_back(s); });
    // Pretend it was Success in the asset.
    auto warm = std::make_unique<ServicesManager>(*bus, collection.get(), controllers, serializer);
    // This manager has already run A to Success and used up one scripted outcome. Clearing the
    // list leaves the changes of the second run alone, which begin with the reset to
    // NotInitialized.
    warm.reset();
    states.clear();
    Start();
    EXPECT_EQ(states, (std::vector<ServiceState>{ServiceState::NotInitialized, ServiceState::Initialization,
                                                 ServiceState::Success}));
    EXPECT_EQ(a->attemptFrames.size(), 2u);
}
