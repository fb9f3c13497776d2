// The player icon view: shown on its first frame only when the player is signed in; the
// profile handler applies one profile and lets go.
#include <gtest/gtest.h>

#include <memory>

#include "Services/ConcreteServices/Native/Authentication/AuthenticationData.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationSettings.h"
#include "Services/ConcreteServices/PlayerData/PlayerDataManager.h"
#include "Services/ConcreteServices/PlayerData/PlayerIconUIController.h"
#include "Services/Core/FinallyInitializedService.h"
#include "Services/Core/ServicesManager.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/WorkerThreads.h"
#include "platform/SignIn/ScriptedSignInBackend.h"
#include "src/Services/ServicesTestSupport.h"
#include "support/EngineFixture.h"
#include "support/ThreadWaits.h"

using namespace Services::Core;
using namespace Services::ConcreteServices::PlayerData;
using namespace Services::ConcreteServices::Native::Authentication;

// Hosts the icon view with a scripted sign-in back-end. No player data service is registered here:
// the tests set the icon directly on the shared profile or raise the profile event themselves, so
// the view is checked apart from profile loading.
class PlayerIconTest : public Testing::EngineFixture {
protected:
    // The members below are initialised before this body runs, so backend already exists when it
    // is installed. The replaced store and back-end are kept for the destructor.
    PlayerIconTest() {
        Engine::MainThread::Record();
        previousStore = Engine::Prefs::SetStore(nullptr);
        previousBackend = Platform::SignInPlatform::SetCurrent(backend);
        PlayerDataManager::ResetPlayerData();
        backend->AnswerAtOnce = true;
    }
    ~PlayerIconTest() override {
        // Dropping the manager and joining the workers comes before the shared event and profile
        // are cleared, so that no background work touches them in between. Restoring the back-end
        // and store comes last.
        manager.reset();
        EXPECT_TRUE(Testing::JoinWorkers()) << "a worker thread never finished";
        PlayerDataManager::OnPlayerReceived.Clear();
        PlayerDataManager::ResetPlayerData();
        Platform::SignInPlatform::SetCurrent(previousBackend);
        Engine::Prefs::SetStore(previousStore);
    }
    // The services with the sign-in service, its stored choice `stored`, run to the end.
    void StartServices(AuthenticationState stored) {
        // The sign-in service is listed before the finishing one, and the record with the stored
        // choice must be in the serializer before the manager is built, since start-up takes the
        // choice from there.
        ServiceSettings auth("Services.ConcreteServices.Native.Authentication.AuthenticationManager", true);
        auth.AddSetting(std::make_shared<AuthenticationSettings>());
        harness.settings.Add(std::move(auth));
        harness.settings.Add(ServiceSettings("Services.Core.FinallyInitializedService", true));
        auto record = std::make_shared<AuthenticationData>();
        record->IsIncognito = stored;
        serializer->stored["Services.ConcreteServices.Native.Authentication.AuthenticationData"] = record;
        manager =
            std::make_unique<ServicesManager>(*harness.bus, harness.collection.get(), harness.controllers, serializer);
        // At most 20 frames, so a start-up that never completes ends in the failed assertion below
        // and not in an endless loop.
        for (int i = 0; i < 20 && !manager->Run().IsDone(); ++i) {
            ASSERT_TRUE(Testing::JoinWorkers()) << "a worker thread never finished";
            Frame();
        }
        ASSERT_TRUE(manager->Run().IsDone());
    }
    // Call it after StartServices when a test needs sign-in, because the view looks for the
    // service on its first frame.
    PlayerIconUIController* MakeView() {
        auto* obj = Engine::SceneObject::Create("Icon");
        image = obj->AddComponent<Engine::Image>();
        // Hidden from the start, so an enabled image later can only mean that the view switched it
        // on.
        image->SetEnabled(false);
        auto* view = obj->AddComponent<PlayerIconUIController>();
        view->Reset();
        // Assigned after Reset, so the test's image is the one in use whatever Reset put there.
        view->_playerImage = image;
        return view;
    }
    // No texture and an empty rectangle are enough, because the tests compare sprite pointers and
    // draw nothing.
    static std::shared_ptr<Engine::Sprite> MakeSprite(const char* name) {
        return std::make_shared<Engine::Sprite>(name, nullptr, Engine::TextureRect{});
    }

    std::shared_ptr<Platform::ScriptedSignInBackend> backend = std::make_shared<Platform::ScriptedSignInBackend>();
    std::shared_ptr<Platform::ISignInBackend> previousBackend;
    std::shared_ptr<Engine::PrefsStore> previousStore;
    ServicesTests::ServicesHarness harness;
    std::shared_ptr<ServicesTests::MemorySerializer> serializer = std::make_shared<ServicesTests::MemorySerializer>();
    std::unique_ptr<ServicesManager> manager;
    // Set by MakeView and not owned here; it stays null until then.
    Engine::Image* image = nullptr;
};

TEST_F(PlayerIconTest, SignedInFirstFrameShowsTheIcon) {
    StartServices(AuthenticationState::Authorized);
    auto icon = MakeSprite("Face");
    // The icon must be on the profile before the view's first frame, which is when it is read.
    PlayerDataManager::PlayerData()->SetPlayerIcon(icon);
    auto* view = MakeView();
    Frame();
    ASSERT_NE(view->AuthenticationBehaviour, nullptr);
    ASSERT_TRUE(view->AuthenticationBehaviour->IsConnected());
    EXPECT_TRUE(image->Enabled());
    // Compares shared pointers, so it has to be the very sprite set on the profile and not an
    // equal one.
    EXPECT_EQ(image->GetSprite(), icon);
}

TEST_F(PlayerIconTest, NotSignedInLeavesTheIconHidden) {
    StartServices(AuthenticationState::Incognito);
    // An icon is available on purpose: the sprite staying null then shows that the sign-in state
    // decides, not a lack of anything to display.
    PlayerDataManager::PlayerData()->SetPlayerIcon(MakeSprite("Face"));
    auto* view = MakeView();
    Frame();
    ASSERT_NE(view->AuthenticationBehaviour, nullptr);
    ASSERT_FALSE(view->AuthenticationBehaviour->IsConnected());
    EXPECT_FALSE(image->Enabled());
    EXPECT_EQ(image->GetSprite(), nullptr);
}

TEST_F(PlayerIconTest, NoServicesLeavesTheIconHiddenWithAWarning) {
    // StartServices is not called, so there is no sign-in service to find. The view keeps a null
    // AuthenticationBehaviour and logs a warning instead of failing.
    auto* view = MakeView();
    Frame();
    EXPECT_EQ(view->AuthenticationBehaviour, nullptr);
    EXPECT_FALSE(image->Enabled());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[PlayerIconUIController] No sign-in service"));
}

TEST_F(PlayerIconTest, ProfileHandlerAppliesOneProfileThenUnsubscribes) {
    auto* view = MakeView();
    // Subscribed by hand, and no frame is run in this test, so what happens to the image comes
    // from the handler and not from the first-frame check.
    PlayerDataManager::OnPlayerReceived.Add(view, &PlayerIconUIController::OnPlayerReceived);
    auto first = std::make_shared<PlayerData>("A");
    first->SetPlayerIcon(MakeSprite("A"));
    auto second = std::make_shared<PlayerData>("B");
    second->SetPlayerIcon(MakeSprite("B"));

    PlayerDataManager::OnPlayerReceived.Raise(first);
    // The handler removed itself while handling A, so B reaches no one and the image keeps A's
    // sprite.
    PlayerDataManager::OnPlayerReceived.Raise(second);
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(image->GetSprite(), first->PlayerIcon());

    // Called directly, since the view no longer listens to the event. A null profile must neither
    // crash nor clear the sprite already shown.
    view->CheckPlayerIcon(nullptr);
    EXPECT_EQ(image->GetSprite(), first->PlayerIcon()) << "no profile changes nothing";
}
