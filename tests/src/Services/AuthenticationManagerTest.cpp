#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"

#include <gtest/gtest.h>

#include "Services/ConcreteServices/Native/Authentication/AuthenticationSettings.h"
#include "Services/ConcreteServices/Native/Authentication/GameServiceAuthenticationBehaviour.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "Services/Core/FinallyInitializedService.h"
#include "Services/Core/ServicesManager.h"
#include "ServicesTestSupport.h"
#include "engine/tasks/MainThread.h"
#include "platform/SignIn/ScriptedSignInBackend.h"
#include "support/EngineFixture.h"

using namespace Services::Core;
using namespace Services::ConcreteServices::Native::Authentication;
using namespace ServicesTests;

class AuthenticationManagerTest : public Testing::EngineFixture {
protected:
    AuthenticationManagerTest() {
        Engine::MainThread::Record();
        collection->SettingsList().push_back(settingsAsset);
        previous = Platform::SignInPlatform::SetCurrent(backend);
        ServiceSettings entry("Services.ConcreteServices.Native.Authentication.AuthenticationManager", true);
        auto type = std::make_shared<AuthenticationSettings>();
        entry.AddSetting(type);
        settings.Add(std::move(entry));
        settings.Add(ServiceSettings("Services.Core.FinallyInitializedService", true));
    }
    ~AuthenticationManagerTest() override {
        manager.reset();
        Platform::SignInPlatform::SetCurrent(previous);
    }
    void Start(AuthenticationState stored = AuthenticationState::None) {
        auto record = std::make_shared<AuthenticationData>();
        record->IsIncognito = stored;
        serializer->stored["Services.ConcreteServices.Native.Authentication.AuthenticationData"] = record;
        manager = std::make_unique<ServicesManager>(*bus, collection.get(), controllers, serializer);
        auth = manager->GetService<AuthenticationManager>();
    }

    std::shared_ptr<Platform::ScriptedSignInBackend> backend = std::make_shared<Platform::ScriptedSignInBackend>();
    std::shared_ptr<Platform::ISignInBackend> previous;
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
    std::unique_ptr<ServicesManager> manager;
    std::shared_ptr<AuthenticationManager> auth;
};

TEST_F(AuthenticationManagerTest, FirstRunWaitsForTheChoiceAndIncognitoPassesWithoutSignIn) {
    Start();
    ASSERT_TRUE(auth);
    ASSERT_TRUE(std::dynamic_pointer_cast<GameServiceAuthenticationBehaviour>(auth->Behaviour()));
    Frames(120);
    EXPECT_EQ(auth->State(), ServiceState::Initialization);
    EXPECT_EQ(sink.initializedEvents, 0);
    EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, "retrying in"));  // waiting, not spinning
    auth->AuthorizeIsIncognito(true);
    Frames(2);
    EXPECT_EQ(auth->State(), ServiceState::Success);
    EXPECT_EQ(sink.initializedEvents, 1);
    EXPECT_EQ(backend->AuthenticateCalls, 0);
    EXPECT_FALSE(auth->IsConnected());
    EXPECT_EQ(serializer->writes.back(), "Services.ConcreteServices.Native.Authentication.AuthenticationData");
}

TEST_F(AuthenticationManagerTest, ChoosingSignInConnectsOnceAndSucceeds) {
    Start();
    std::vector<bool> changes;
    auth->OnConnectStateChanged.Add([&](bool c) { changes.push_back(c); });
    auth->AuthorizeIsIncognito(false);
    auth->Authorize();  // already Authorized: the waiting start-up does the single connect
    Frames(3);
    EXPECT_EQ(backend->AuthenticateCalls, 1);
    EXPECT_TRUE(auth->IsLoading());
    backend->CompleteSignIn(true);
    Frames(2);
    EXPECT_EQ(auth->State(), ServiceState::Success);
    EXPECT_TRUE(auth->IsConnected());
    EXPECT_EQ(auth->Data()->IsIncognito, AuthenticationState::Authorized);
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    EXPECT_EQ(sink.initializedEvents, 1);
}

TEST_F(AuthenticationManagerTest, StoredChoiceThatFailsAsksAgain) {
    Start(AuthenticationState::Authorized);
    Frames(1);
    EXPECT_EQ(backend->AuthenticateCalls, 1);  // no panel: signs in at once
    backend->CompleteSignIn(false);
    Frames(3);
    EXPECT_EQ(auth->Data()->IsIncognito, AuthenticationState::None);
    EXPECT_EQ(auth->State(), ServiceState::Initialization);  // the retry waits for a new choice
    Frames(120);
    EXPECT_EQ(backend->AuthenticateCalls, 1);
    auth->AuthorizeIsIncognito(true);
    Frames(2);
    EXPECT_EQ(sink.initializedEvents, 1);
}

TEST_F(AuthenticationManagerTest, StoredIncognitoPassesAtOnceAndSignInButtonWorks) {
    Start(AuthenticationState::Incognito);
    Frames(1);
    EXPECT_EQ(sink.initializedEvents, 1);
    auth->Unauthorize();  // not signed in by choice: nothing
    EXPECT_EQ(backend->SignOutCalls, 0);
    backend->AnswerAtOnce = true;
    auth->Authorize();
    Frames(1);
    EXPECT_TRUE(auth->IsConnected());
    EXPECT_EQ(auth->Data()->IsIncognito, AuthenticationState::Authorized);
    auth->Unauthorize();
    EXPECT_EQ(backend->SignOutCalls, 1);
    EXPECT_EQ(auth->Data()->IsIncognito, AuthenticationState::None);  // sign-out reports false
}

TEST(AuthenticationBehaviourTest, SettingsDecideTheBackEnd) {
    GameServiceAuthenticationBehaviour behaviour;
    std::vector<std::exception_ptr> errors;
    auto message = [&] {
        try {
            std::rethrow_exception(errors.at(0));
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
    };
    ServiceSettings none("x", true);
    EXPECT_FALSE(behaviour.IsEnoughSettings(&none, &errors));
    EXPECT_EQ(message(), "Can't find AuthenticationSettings");
    ServiceSettings other("x", true);
    auto s = std::make_shared<AuthenticationSettings>();
    s->AuthenticationType = AuthenticationType::AppBackend;
    other.AddSetting(s);
    EXPECT_FALSE(behaviour.IsEnoughSettings(&other, &errors));
    EXPECT_EQ(message(), "Disabled");
    // AppBackend is the first back-end's type; the platform one is not chosen.
    EXPECT_EQ(
        std::dynamic_pointer_cast<GameServiceAuthenticationBehaviour>(AuthenticationManager::CreateBehaviour(&other)),
        nullptr);
}
