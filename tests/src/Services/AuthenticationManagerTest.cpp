/*
 * Follows the sign-in service from start-up to success, with the user's choice and the platform's
 * answer both played by the test. Each fixture test calls Start with a stored choice, steps frames
 * so that the service's tasks move on, and then checks state, stored choice and the number of
 * back-end calls. The counters matter as much as the states, since a doubled sign-in or a busy
 * retry would still end in success. The last test needs no services manager and looks at settings
 * alone.
 */
#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"

#include <gtest/gtest.h>

#include "Services/ConcreteServices/Native/Authentication/AuthenticationSettings.h"
#include "Services/ConcreteServices/Native/Authentication/GameServiceAuthenticationBehaviour.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "Services/Core/FinallyInitializedService.h"
#include "Services/Core/ServicesManager.h"
#include "AuthenticationTestSupport.h"
#include "ServicesTestSupport.h"
#include "engine/tasks/MainThread.h"
#include "platform/SignIn/ScriptedSignInBackend.h"
#include "support/EngineFixture.h"

using namespace Services::Core;
using namespace Services::ConcreteServices::Native::Authentication;
using namespace ServicesTests;

class AuthenticationManagerTest : public AuthenticationFixture {};

TEST_F(AuthenticationManagerTest, FirstRunWaitsForTheChoiceAndIncognitoPassesWithoutSignIn) {
    Start();
    ASSERT_TRUE(auth);
    ASSERT_TRUE(std::dynamic_pointer_cast<GameServiceAuthenticationBehaviour>(auth->Behaviour()));
    // Many frames rather than one, so that a start-up which gives up or retries by itself has time
    // to show.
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
    // The last record written is the sign-in data, so the choice was saved and not just held in
    // memory.
    EXPECT_EQ(serializer->writes.back(), "Services.ConcreteServices.Native.Authentication.AuthenticationData");
}

TEST_F(AuthenticationManagerTest, ChoosingSignInConnectsOnceAndSucceeds) {
    Start();
    std::vector<bool> changes;
    // Added before the choice is made, so the list holds each change from the first one on.
    auth->OnConnectStateChanged.Add([&](bool c) { changes.push_back(c); });
    auth->AuthorizeIsIncognito(false);
    auth->Authorize();  // already Authorized: the waiting start-up does the single connect
    Frames(3);
    EXPECT_EQ(backend->AuthenticateCalls, 1);
    EXPECT_TRUE(auth->IsLoading());
    // The scripted platform holds its answer until this call, which is why the service can be seen
    // loading above.
    backend->CompleteSignIn(true);
    Frames(2);
    EXPECT_EQ(auth->State(), ServiceState::Success);
    EXPECT_TRUE(auth->IsConnected());
    // Despite its name, IsIncognito is not a yes-or-no flag: it takes the values None, Incognito
    // and Authorized.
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
    // The failed sign-in wipes the stored choice. Were it kept, the retry would sign in again by
    // itself; with None it waits as on a first run, and the call count stays at 1 through the next
    // 120 frames.
    EXPECT_EQ(auth->Data()->IsIncognito, AuthenticationState::None);
    EXPECT_EQ(auth->State(), ServiceState::Initialization);  // the retry waits for a new choice
    Frames(120);
    EXPECT_EQ(backend->AuthenticateCalls, 1);
    auth->AuthorizeIsIncognito(true);
    Frames(2);
    // Still one event in all: the failed attempt announced nothing.
    EXPECT_EQ(sink.initializedEvents, 1);
}

TEST_F(AuthenticationManagerTest, StoredIncognitoPassesAtOnceAndSignInButtonWorks) {
    Start(AuthenticationState::Incognito);
    Frames(1);
    EXPECT_EQ(sink.initializedEvents, 1);
    auth->Unauthorize();  // not signed in by choice: nothing
    EXPECT_EQ(backend->SignOutCalls, 0);
    // The platform now answers without a CompleteSignIn call, so one frame is enough below.
    backend->AnswerAtOnce = true;
    auth->Authorize();
    Frames(1);
    EXPECT_TRUE(auth->IsConnected());
    EXPECT_EQ(auth->Data()->IsIncognito, AuthenticationState::Authorized);
    auth->Unauthorize();
    EXPECT_EQ(backend->SignOutCalls, 1);
    // The choice goes from Incognito through Authorized to None and does not fall back to
    // Incognito, so a start from this record would ask again.
    EXPECT_EQ(auth->Data()->IsIncognito, AuthenticationState::None);  // sign-out reports false
}

TEST(AuthenticationBehaviourTest, SettingsDecideTheBackEnd) {
    GameServiceAuthenticationBehaviour behaviour;
    std::vector<std::exception_ptr> errors;
    // Captures the list by reference and so reads the latest call's error. If the list were empty,
    // at() would throw inside the try, and its text would fail the comparison instead of ending
    // the test.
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
    // The same entry also goes to CreateBehaviour at the end, where a null cast means that another
    // back-end, or none, was chosen.
    s->AuthenticationType = AuthenticationType::AppBackend;
    other.AddSetting(s);
    // The list still holds the first refusal when it is passed in, so reading "Disabled" at index
    // 0 also shows that the call cleared it.
    EXPECT_FALSE(behaviour.IsEnoughSettings(&other, &errors));
    EXPECT_EQ(message(), "Disabled");
    // AppBackend is the first back-end's type; the platform one is not chosen.
    EXPECT_EQ(
        std::dynamic_pointer_cast<GameServiceAuthenticationBehaviour>(AuthenticationManager::CreateBehaviour(&other)),
        nullptr);
}
