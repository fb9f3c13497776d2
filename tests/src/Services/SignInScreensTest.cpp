/*
 * Checks the start-up login panel, its dialog form and the separate sign-in button against a
 * scripted sign-in backend. A test starts the services with a stored authentication state, builds
 * the screen in code, then clicks buttons or lets the backend answer and runs a few frames. The
 * screens get the services manager through a replaceable source function, which the fixture points
 * at its own manager and sets back afterwards. Results are read from the screen objects, the
 * stored state and the backend's call counts.
 */
#include <gtest/gtest.h>

#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"
#include "AppRoot/ApplicationManager.h"
#include "AuthenticationTestSupport.h"
#include "Systems/Localization/LocalizationHelper.h"
#include "Wrappers/Login/AuthenticationUIController.h"
#include "Wrappers/Login/LoginUIController.h"
#include "engine/tasks/MainThread.h"
#include "platform/SignIn/ScriptedSignInBackend.h"
#include "support/EngineFixture.h"

using namespace Services::Core;
using namespace Services::ConcreteServices::Native::Authentication;
using namespace ServicesTests;
using Platform::RuntimePlatform;
using Wrappers::Login::AuthenticationUIController;
using Wrappers::Login::LoginUIController;

namespace {
// The source function takes no arguments, so the current test's manager reaches it through this
// pointer. It does not own the manager and is null outside the span from Start to the fixture's
// destructor.
ServicesManager* g_manager = nullptr;
ServicesManager* TestManager() { return g_manager; }
// What the root installs when the libraries load, put back after each test.
ServicesManager* RootManager() {
    auto* root = AppRoot::ApplicationManager::Instance();
    return root ? root->ServicesManager() : nullptr;
}

Engine::SceneObject* Child(const std::string& name, Engine::SceneObject* parent) {
    auto* child = Engine::SceneObject::Create(name);
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    return child;
}
}  // namespace

class SignInScreensTest : public AuthenticationFixture {
protected:
    SignInScreensTest() { SetCurrentServicesManagerSource(&TestManager); }
    // Runs before the base fixture's destructor, so the pointer is cleared and the source replaced
    // while the base members still exist.
    ~SignInScreensTest() override {
        g_manager = nullptr;
        SetCurrentServicesManagerSource(&RootManager);
    }
    // Call it before building a screen: until the base has started and the pointer is set, the
    // source answers null.
    void Start(AuthenticationState stored) {
        AuthenticationFixture::Start(stored);
        g_manager = manager.get();
    }
    // The start-up panel: the running platform's button and others as given.
    LoginUIController* Panel(const std::vector<RuntimePlatform>& platforms) {
        Engine::Runtime::Batch batch(*runtime);
        auto* object = Engine::SceneObject::Create("Login");
        auto* login = object->AddComponent<LoginUIController>();
        login->_panel = Child("LoginPanel", object);
        for (std::size_t i = 0; i < platforms.size(); ++i) {
            // Buttons and Platforms are parallel lists: the entry at one index describes the same
            // button in both, so they have to grow together.
            auto* button = Child("Button" + std::to_string(i), login->_panel.Get());
            button->AddComponent<Engine::Button>();
            login->Buttons.emplace_back(button);
            login->Platforms.push_back(platforms[i]);
        }
        login->_incognitoButton = Child("Incognito", login->_panel.Get())->AddComponent<Engine::Button>();
        return login;
    }
    AuthenticationUIController* SignInButton() {
        Engine::Runtime::Batch batch(*runtime);
        auto* object = Engine::SceneObject::Create("SignIn");
        auto* button = object->AddComponent<AuthenticationUIController>();
        button->Reset();
        // Assigned after Reset, so this button is the one that stays.
        button->Button = object->AddComponent<Engine::Button>();
        return button;
    }
};

TEST_F(SignInScreensTest, OnlyTheRunningPlatformsButtonStays) {
    Start(AuthenticationState::None);
    struct Case {
        std::vector<RuntimePlatform> platforms;
        std::vector<bool> shown;
    };
    // The tests run as LinuxPlayer. In the first case only index 0 matches, so its button stays
    // and the Android one is hidden; in the second nothing matches, both are hidden and
    // PlatformButton is null.
    const Case cases[] = {
        {{RuntimePlatform::LinuxPlayer, RuntimePlatform::Android}, {true, false}},
        {{RuntimePlatform::Android, RuntimePlatform::IPhonePlayer}, {false, false}},
        {{RuntimePlatform::IPhonePlayer, RuntimePlatform::LinuxPlayer}, {false, true}},
    };
    for (const auto& c : cases) {
        auto* login = Panel(c.platforms);
        for (std::size_t i = 0; i < c.shown.size(); ++i) EXPECT_EQ(login->Buttons[i]->ActiveSelf(), c.shown[i]) << i;
        EXPECT_EQ(login->PlatformButton() != nullptr, c.shown[0] || c.shown[1]);
    }
}

TEST_F(SignInScreensTest, PanelFollowsTheStoredChoiceAndTheSignIn) {
    // A stored Incognito: done at once, the panel stays hidden.
    Start(AuthenticationState::Incognito);
    auto* incognito = Panel({RuntimePlatform::LinuxPlayer});
    Frames(2);
    EXPECT_TRUE(incognito->IsDone());
    EXPECT_FALSE(incognito->_panel->ActiveSelf());
}

TEST_F(SignInScreensTest, PanelShownWhileARestoredSignInRunsAndHiddenOnSuccess) {
    // A stored Authorized starts the sign-in without a click, which is why the backend already
    // counts one call. The backend holds its answer until CompleteSignIn, so the test can look at
    // the panel in between.
    Start(AuthenticationState::Authorized);
    auto* login = Panel({RuntimePlatform::LinuxPlayer});
    Frames(2);
    EXPECT_EQ(backend->AuthenticateCalls, 1);
    EXPECT_FALSE(login->IsDone());
    EXPECT_TRUE(login->_panel->ActiveSelf());
    backend->CompleteSignIn(true);
    Frames(2);
    EXPECT_TRUE(login->IsDone());
    EXPECT_FALSE(login->_panel->ActiveSelf());
}

TEST_F(SignInScreensTest, PlatformButtonSignsInOnceAndAFailureShowsThePanelAgain) {
    Start(AuthenticationState::None);
    auto* login = Panel({RuntimePlatform::LinuxPlayer, RuntimePlatform::Android});
    Frames(2);
    EXPECT_TRUE(login->_panel->ActiveSelf());
    login->Buttons[0]->GetComponent<Engine::Button>()->Click();
    Frames(3);
    EXPECT_EQ(backend->AuthenticateCalls, 1);  // Connect's Authorize finds Authorized: the start-up connects
    // Hidden by hand first, so that finding the panel active below shows that the failed sign-in
    // brought it back.
    login->SetActive(false);
    backend->CompleteSignIn(false);
    Frames(2);
    EXPECT_TRUE(login->_panel->ActiveSelf());
    // Despite its name, IsIncognito holds a whole AuthenticationState. The failure puts it back to
    // None, so the player can choose again.
    EXPECT_EQ(auth->Data()->IsIncognito, AuthenticationState::None);
    // Incognito finishes the login without the backend: the call count stays at the 1 from the
    // platform button.
    login->_incognitoButton->Click();
    Frames(2);
    EXPECT_TRUE(login->IsDone());
    EXPECT_EQ(backend->AuthenticateCalls, 1);
}

TEST_F(SignInScreensTest, DialogOffersTheSignInWithSkip) {
    Start(AuthenticationState::None);
    Dialogue::GameDialogUIConroller* small = nullptr;
    {
        Engine::Runtime::Batch batch(*runtime);
        auto* host = Engine::SceneObject::Create("Dialogs")->AddComponent<Dialogue::GameDialog>();
        small = Engine::SceneObject::Create("Small")->AddComponent<Dialogue::GameDialogUIConroller>();
        small->_titleText = Child("Title", small->Owner())->AddComponent<Engine::Text>();
        small->_messageText = Child("Message", small->Owner())->AddComponent<Engine::Text>();
        small->ActionButton = Child("Action", small->Owner())->AddComponent<Engine::Button>();
        small->CloseButton = Child("Close", small->Owner())->AddComponent<Engine::Button>();
        small->CloseText = Child("CloseText", small->Owner())->AddComponent<Engine::Text>();
        host->_smallDialog = small;
        // The dialog host has to be registered before Show, which displays its offer in the small
        // dialog wired above.
        Dialogue::GameDialogInstance::SetInstance(host);
    }
    auto* login = Panel({RuntimePlatform::LinuxPlayer});
    login->Show(true);
    using Systems::Localization::LocalizationHelper;
    EXPECT_TRUE(small->Owner()->ActiveSelf());
    // The expected texts go through the localization lookup by key, so the test does not depend on
    // what the lookup returns for them.
    EXPECT_EQ(small->_titleText->GetText(), LocalizationHelper::GetDialogueLane("Google Play Connection"));
    EXPECT_EQ(
        small->_messageText->GetText(),
        LocalizationHelper::GetDialogueLane("To use all game features you should connect to google play servicies."));
    EXPECT_EQ(small->CloseText->GetText(), LocalizationHelper::GetDialogueLane("Skip"));
    small->CloseButton->Click();  // Skip: no choice recorded
    EXPECT_FALSE(small->Owner()->ActiveSelf());
    EXPECT_EQ(auth->Data()->IsIncognito, AuthenticationState::None);
    // Skip left the state at None, so the same offer can be opened a second time. Connect records
    // Authorized within the click itself: no frame runs before the check.
    login->Show(true);
    small->ActionButton->Click();  // Connect
    EXPECT_EQ(auth->Data()->IsIncognito, AuthenticationState::Authorized);
    EXPECT_FALSE(small->Owner()->ActiveSelf());
}

TEST_F(SignInScreensTest, SignInButtonForIncognitoPlayersSignsInAndSignsOut) {
    Start(AuthenticationState::Incognito);
    Frames(2);
    auto* button = SignInButton();
    EXPECT_TRUE(button->IsActive());  // incognito: shown
    // With the answer given at once, the click leads to a finished sign-in within the two frames
    // below, with no CompleteSignIn call.
    backend->AnswerAtOnce = true;
    button->Button->Click();
    Frames(2);
    EXPECT_TRUE(log.Has("AuthenticationManager Incognito"));
    EXPECT_TRUE(log.Has("AuthenticationManager.Authorize"));
    EXPECT_EQ(backend->AuthenticateCalls, 1);
    EXPECT_TRUE(auth->IsConnected());
    EXPECT_FALSE(button->IsActive());  // signed in: hidden

    // A signed-in player's button is hidden at creation; Login signs out and starts no sign-in.
    auto* second = SignInButton();
    EXPECT_FALSE(second->IsActive());
    // Called directly because the button is hidden. The player is connected, so Login takes the
    // sign-out path: one SignOut call, the state back at None and the Authenticate count still 1.
    second->Login();
    Frames(2);
    EXPECT_EQ(backend->SignOutCalls, 1);
    EXPECT_EQ(auth->Data()->IsIncognito, AuthenticationState::None);
    EXPECT_EQ(backend->AuthenticateCalls, 1);
    EXPECT_TRUE(log.Has("AuthenticationManager Authorized"));
}
