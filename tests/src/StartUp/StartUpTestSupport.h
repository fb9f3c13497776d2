/*
 * Lets a test stand at any gate of the start-up and open it by hand. Build wires the scene inside
 * one runtime batch and keeps plain pointers to its parts, so a test calls it first and then
 * changes the storage reading, clicks buttons or finishes the operation between frames. The
 * storage checker, the preferences store and the save id are global, so the constructor replaces
 * them and the destructor puts them back or clears them after the runtime has gone. RunUntil
 * drives the frames, and the completed counter records the sequencer's final event.
 */
#pragma once
// A start-up scene built by hand: a root whose services are the sign-in service and the final
// marker, the sequencer with its panels, the slot chooser and the privacy panel, a scripted storage
// reading and fresh device preferences.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/View/UIController.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "AssetsManagement/UI/UpdateDataUIController.h"
#include "CodeLinked/ApplicationLoaders/DiskSpaceManager.h"
#include "Architecture/Common/InitOperation.h"
#include "CodeLinked/ApplicationLoaders/PrivacyPolicyUIController.h"
#include "CodeLinked/ApplicationLoaders/ProjectManager.h"
#include "CodeLinked/ApplicationLoaders/ServerManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"
#include "Services/Core/FinallyInitializedService.h"
#include "Services/Core/ServiceSettings.h"
#include "Services/Core/ServicesManager.h"
#include "Wrappers/Login/LoginUIController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace StartUpTest {

// Free bytes as the test sets them; an error message makes the reading throw.
class TestSpaceChecker : public CodeLinked::ApplicationLoaders::IPlatformSpaceChecker {
public:
    // The default is exactly the limit, which passes, so the storage gate is open unless a test
    // lowers the value.
    std::int64_t freeBytes = CodeLinked::ApplicationLoaders::DiskSpaceManager::MB;
    std::string error;
    int reads = 0;
    std::int64_t GetFreeSpaceBytes() override {
        // Counted before the possible throw, so failed readings are included.
        ++reads;
        if (!error.empty()) throw std::runtime_error(error);
        return freeBytes;
    }
};

// A start-up operation the test finishes by hand.
class ManualOperation : public CodeLinked::ApplicationLoaders::InitOperation {
public:
    // Counts the calls, so a test can tell one initialization from none or a repeated one.
    int initialized = 0;
    // Initialize leaves this alone: the operation stays unfinished until the test sets it, and the
    // sequencer waits meanwhile.
    bool done = false;
    bool IsDone() const override { return done; }
    void Initialize() override { ++initialized; }
};

// The parent is dereferenced and must not be null.
inline Engine::SceneObject* Child(const std::string& name, Engine::SceneObject* parent) {
    auto* child = Engine::SceneObject::Create(name);
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    return child;
}

// Each test gets a new instance, but the scene is not built until Build is called. This lets a
// test set preferences or the storage reading before the sequencer exists.
class StartUpFixture : public Testing::EngineFixture {
protected:
    StartUpFixture() {
        // SetStore returns the store it replaces, which is kept for the destructor.
        previousPrefs = Engine::Prefs::SetStore(nullptr);
        // The same object stays reachable through the space member, so a value changed in the
        // middle of a test is seen at the next reading.
        CodeLinked::ApplicationLoaders::DiskSpaceManager::SetPlatformSpaceChecker(space);
        // The save id is static. A slot left over from an earlier test would open the slot gate
        // before anything was chosen.
        Patterns::SaveSystems::SaveController::SetGlobalSaveId(Patterns::SaveSystems::SaveController::NoSaveId);
    }
    ~StartUpFixture() override {
        // The runtime goes first, while the test's checker and preferences are still in place. In
        // another order, scene objects being destroyed could reach the restored preferences.
        runtime.reset();
        CodeLinked::ApplicationLoaders::DiskSpaceManager::SetPlatformSpaceChecker(nullptr);
        Patterns::SaveSystems::SaveController::SetGlobalSaveId(Patterns::SaveSystems::SaveController::NoSaveId);
        Engine::Prefs::SetStore(previousPrefs);
    }

    std::shared_ptr<Game::GameSetups::SettingsCollection> ServicesCollection() {
        auto collection = std::make_shared<Game::GameSetups::SettingsCollection>();
        auto services = std::make_shared<Services::Core::ServicesSettings>();
        // Services are named by text, so renaming one of these classes does not fail to compile
        // here; the string has to be changed by hand.
        services->Add(Services::Core::ServiceSettings(
            "Services.ConcreteServices.Native.Authentication.AuthenticationManager", true));
        services->Add(Services::Core::ServiceSettings("Services.Core.FinallyInitializedService", true));
        collection->SettingsList().push_back(services);
        return collection;
    }

    // Builds the scene as an editor would have saved it; the hooks run when the batch closes.
    void Build(bool withPrivacy = true) {
        // The batch lasts to the end of this function, so the references assigned below are all in
        // place before a hook can read them.
        Engine::Runtime::Batch batch(*runtime);
        root = Engine::SceneObject::Create("Root")->AddComponent<AppRoot::ApplicationManager>();
        root->SettingsCollection = ServicesCollection();
        Engine::SceneObject::Create("ServerManager")->AddComponent<CodeLinked::ApplicationLoaders::ServerManager>();

        auto* errorObject = Engine::SceneObject::Create("UpdateData");
        errorCanvas = errorObject->AddComponent<UI::UpdateDataUIController>();
        errorCanvas->_titleText = Child("Title", errorObject)->AddComponent<Engine::Text>();
        errorCanvas->_messageText = Child("Message", errorObject)->AddComponent<Engine::Text>();

        auto* loginObject = Engine::SceneObject::Create("Login");
        login = loginObject->AddComponent<Wrappers::Login::LoginUIController>();
        login->_panel = Child("LoginPanel", loginObject);
        // The button sits under the panel, so hiding the panel after sign-in takes the button with
        // it.
        login->_incognitoButton = Child("Incognito", login->_panel.Get())->AddComponent<Engine::Button>();

        auto* firstObject = Engine::SceneObject::Create("StartPanel");
        first = firstObject->AddComponent<Architecture::Core::View::UIController>();
        first->panel = Child("StartPanelContent", firstObject);
        // Starts hidden, so a test that finds it active knows that the sequencer opened it.
        first->panel->SetActive(false);

        // Without the panel, privacy stays null and the sequencer is given that null below.
        if (withPrivacy) {
            auto* privacyObject = Engine::SceneObject::Create("Privacy");
            privacy = privacyObject->AddComponent<CodeLinked::ApplicationLoaders::PrivacyPolicyUIController>();
            privacy->panel = Child("PrivacyPanel", privacyObject);
            privacy->CloseButton = Child("Close", privacy->panel.Get())->AddComponent<Engine::Button>();
        }

        operation = Engine::SceneObject::Create("Operation")->AddComponent<ManualOperation>();

        pm = Engine::SceneObject::Create("ProjectManager")
                 ->AddComponent<CodeLinked::ApplicationLoaders::ProjectManager>();
        pm->_connectController = login;
        pm->_controller1 = first;
        pm->_privacyController = privacy;
        pm->_errorCanvas = errorCanvas;
        // The empty first entry is deliberate: the sequencer must skip it and still initialize the
        // real operation once.
        pm->Operations = {Engine::Ref<CodeLinked::ApplicationLoaders::InitOperation>(), operation};
        // Added while the batch is open, before the sequencer can run, so no completion is missed.
        pm->OnComplete.AddListener([this] { ++completed; });
    }

    // Needs Build to have run, since root is null before it. The pointer does not own the service.
    Services::ConcreteServices::Native::Authentication::AuthenticationManager* Auth() const {
        return root->ServicesManager()
            ->GetService<Services::ConcreteServices::Native::Authentication::AuthenticationManager>()
            .get();
    }
    // Tests the condition before each frame and once more after the last one. A condition that
    // already holds costs no frame, and a limit of 5 means at most 5 frames and 6 tests.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }

    std::shared_ptr<TestSpaceChecker> space = std::make_shared<TestSpaceChecker>();
    std::shared_ptr<Engine::PrefsStore> previousPrefs;
    // The scene pointers from here on are null until Build and belong to the runtime, so they must
    // not be used after it is reset.
    AppRoot::ApplicationManager* root = nullptr;
    UI::UpdateDataUIController* errorCanvas = nullptr;
    Wrappers::Login::LoginUIController* login = nullptr;
    Architecture::Core::View::UIController* first = nullptr;
    CodeLinked::ApplicationLoaders::PrivacyPolicyUIController* privacy = nullptr;
    ManualOperation* operation = nullptr;
    CodeLinked::ApplicationLoaders::ProjectManager* pm = nullptr;
    int completed = 0;
};

}  // namespace StartUpTest
