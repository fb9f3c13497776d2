/*
 * Takes PlayerDataManager through a full ServicesManager start-up with a scripted sign-in back-end
 * and an in-memory serializer. Start registers the services and the stored sign-in choice, and
 * RunStartUp then drives frames until the run is done. When the player is signed in, the profile
 * query starts on a worker thread and its answer is applied on the main thread; otherwise no query
 * is made and the service still succeeds. Preferences, back-end, profile and random script are
 * shared across tests, so the fixture installs its own and puts things back afterwards.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationSettings.h"
#include "Services/ConcreteServices/PlayerData/PlayerDataManager.h"
#include "Services/ConcreteServices/PlayerData/PlayerNameModel.h"
#include "Services/Core/FinallyInitializedService.h"
#include "Services/Core/ServicesManager.h"
#include "src/Services/ServicesTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/WorkerThreads.h"
#include "platform/SignIn/ScriptedSignInBackend.h"
#include "support/EngineFixture.h"
#include "support/ThreadWaits.h"

using namespace Services::Core;
using namespace Services::ConcreteServices::PlayerData;
using namespace Services::ConcreteServices::Native::Authentication;

namespace {

// A back-end that answers from the thread it was started on, as platform SDKs do.
class WorkerAnsweringBehaviour : public PlayerDataBehaviour {
public:
    // Atomic because a worker writes these while the test thread reads them. Starting at true
    // means a query that never ran cannot pass for one that ran on a worker.
    std::atomic<bool> ranOnMain{true};
    std::atomic<int> calls{0};
    // The callback runs on the calling thread before Initialize returns, so moving the profile to
    // the main thread is left entirely to the manager.
    void Initialize(DataCallback callback) override {
        ranOnMain = Engine::MainThread::IsMainThread();
        ++calls;
        callback(std::make_shared<PlayerData>("Profile9"));
    }
};

}  // namespace

class PlayerDataManagerTest : public Testing::EngineFixture {
protected:
    PlayerDataManagerTest() {
        // Marks the thread that builds the fixture as the main one, which the later IsMainThread
        // checks depend on.
        Engine::MainThread::Record();
        // Each swap returns the previous object, kept so that the destructor can restore it.
        previousStore = Engine::Prefs::SetStore(nullptr);
        previousBackend = Platform::SignInPlatform::SetCurrent(backend);
        PlayerDataManager::ResetPlayerData();
        // Fixes the number in the local player's name, so the incognito test can expect exactly
        // "Survivor_777777".
        Engine::Random::ScriptInts({777777});
        backend->AnswerAtOnce = true;
        // Replaces the real profile source before Start hands the service to the manager.
        service->SetBehaviour(behaviour);
    }
    ~PlayerDataManagerTest() override {
        // The manager goes first and the workers are joined next, so no worker is still running
        // while the shared event, profile, random script and stores below are cleared or restored.
        manager.reset();
        EXPECT_TRUE(Testing::JoinWorkers()) << "a worker thread never finished";
        PlayerDataManager::OnPlayerReceived.Clear();
        PlayerDataManager::ResetPlayerData();
        Engine::Random::ClearScript();
        Platform::SignInPlatform::SetCurrent(previousBackend);
        Engine::Prefs::SetStore(previousStore);
    }
    // Without sign-in the authentication service is left out of the list, which the last test
    // uses. Otherwise it is added ahead of the data service that depends on its answer.
    void Start(AuthenticationState stored, bool withSignIn = true) {
        if (withSignIn) {
            ServiceSettings auth("Services.ConcreteServices.Native.Authentication.AuthenticationManager", true);
            auth.AddSetting(std::make_shared<AuthenticationSettings>());
            settings.Add(std::move(auth));
        }
        ServiceSettings data("Services.ConcreteServices.PlayerData.PlayerDataManager", true);
        data.SetReferenceService(service);
        settings.Add(std::move(data));
        settings.Add(ServiceSettings("Services.Core.FinallyInitializedService", true));
        // Despite its name, IsIncognito holds an AuthenticationState and not a yes or no. The
        // record is stored under the full type name, where the sign-in service's saved data is
        // looked up.
        auto record = std::make_shared<AuthenticationData>();
        record->IsIncognito = stored;
        serializer->stored["Services.ConcreteServices.Native.Authentication.AuthenticationData"] = record;
        // Built last, once the settings and the stored record are in place.
        manager =
            std::make_unique<ServicesManager>(*harness.bus, harness.collection.get(), harness.controllers, serializer);
    }
    // Frames until the start-up run has passed every service, joining the workers in between.
    void RunStartUp() {
        // The limit of 20 frames makes a stuck start-up fail instead of hanging. Joining before
        // the frame lets finished workers' results be handled in that frame.
        for (int i = 0; i < 20 && !manager->Run().IsDone(); ++i) {
            ASSERT_TRUE(Testing::JoinWorkers()) << "a worker thread never finished";
            Frame();
        }
        ASSERT_TRUE(manager->Run().IsDone());
    }

    std::shared_ptr<Platform::ScriptedSignInBackend> backend = std::make_shared<Platform::ScriptedSignInBackend>();
    std::shared_ptr<Platform::ISignInBackend> previousBackend;
    std::shared_ptr<Engine::PrefsStore> previousStore;
    std::shared_ptr<PlayerDataManager> service = std::make_shared<PlayerDataManager>();
    std::shared_ptr<WorkerAnsweringBehaviour> behaviour = std::make_shared<WorkerAnsweringBehaviour>();
    ServicesTests::ServicesHarness harness;
    // A reference into harness, so harness has to stay declared above it.
    ServicesSettings& settings = harness.settings;
    std::shared_ptr<ServicesTests::MemorySerializer> serializer = std::make_shared<ServicesTests::MemorySerializer>();
    std::unique_ptr<ServicesManager> manager;
};

TEST_F(PlayerDataManagerTest, SignedInQueryRunsOnAWorkerAndTheProfileArrivesOnTheMainThread) {
    // The listeners are attached before start-up, so that they are in place when the profile
    // arrives.
    auto* model = Engine::SceneObject::Create("Name")->AddComponent<PlayerNameModel>();
    std::vector<std::string> names;
    model->OnNameUpdated.Add([&](const std::string& n) { names.push_back(n); });
    bool receivedOnMain = false;
    PlayerDataManager::OnPlayerReceived.Add(
        [&](std::shared_ptr<PlayerData>) { receivedOnMain = Engine::MainThread::IsMainThread(); });

    Start(AuthenticationState::Authorized);
    RunStartUp();
    // The service succeeds without waiting for the profile: when the worker ended before the service
    // awaited it, the profile is still queued for the main thread.
    ASSERT_TRUE(Testing::WaitFor([&] { return !names.empty(); }, [&] { Frame(); })) << "no profile arrived";

    EXPECT_EQ(behaviour->calls, 1);
    EXPECT_FALSE(behaviour->ranOnMain) << "the back-end starts on a worker";
    EXPECT_TRUE(receivedOnMain) << "the profile is applied on the main thread";
    EXPECT_EQ(service->State(), ServiceState::Success);
    EXPECT_EQ(PlayerDataManager::PlayerData()->DisplayName(), "Profile9");
    EXPECT_EQ(PlayerNameModel::AutomaticName(), "Profile9");
    EXPECT_EQ(PlayerNameModel::Name(), "Profile9");
    // Exactly one entry: one profile leads to one name update.
    EXPECT_EQ(names, (std::vector<std::string>{"Profile9"}));
}

TEST_F(PlayerDataManagerTest, IncognitoAsksForNoProfileAndStillSucceeds) {
    // The sign-in service is present here and the stored choice alone prevents the query, unlike
    // in the next test.
    Start(AuthenticationState::Incognito);
    RunStartUp();
    EXPECT_EQ(behaviour->calls, 0);
    EXPECT_EQ(service->State(), ServiceState::Success);
    EXPECT_EQ(PlayerDataManager::PlayerData()->DisplayName(), "Survivor_777777") << "the local record";
}

TEST_F(PlayerDataManagerTest, MissingSignInServiceIsLoggedAndTreatedAsSignedOut) {
    Start(AuthenticationState::Authorized, false);
    // Counted before any frame has run, so the error comes from building the manager and not from
    // the start-up run.
    EXPECT_TRUE(log.Count(Engine::LogLevel::Error, "AuthenticationService Missed!") == 1);
    RunStartUp();
    EXPECT_EQ(behaviour->calls, 0);
    EXPECT_EQ(service->State(), ServiceState::Success);
}
