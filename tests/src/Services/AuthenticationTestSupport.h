/*
 * Builds the sign-in service in two stages, so that a test can decide what was stored before the
 * service first runs. The constructor installs the scripted platform and fills the settings; Start
 * then seeds the serializer and creates the manager, which reads both. Tests drive the result
 * through backend and auth and observe it through sink and serializer.
 */
#pragma once
// A services manager over the sign-in service (GameService settings, the scripted platform sign-in)
// and the final marker; Start builds it over a stored choice.
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationSettings.h"
#include "Services/Core/ServicesManager.h"
#include "ServicesTestSupport.h"
#include "engine/tasks/MainThread.h"
#include "platform/SignIn/ScriptedSignInBackend.h"
#include "support/EngineFixture.h"

namespace ServicesTests {

using Services::ConcreteServices::Native::Authentication::AuthenticationData;
using Services::ConcreteServices::Native::Authentication::AuthenticationManager;
using Services::ConcreteServices::Native::Authentication::AuthenticationSettings;
using Services::ConcreteServices::Native::Authentication::AuthenticationState;
using Services::Core::ServiceSettings;
using Services::Core::ServicesManager;
using Services::Core::ServicesSettings;

class AuthenticationFixture : public Testing::EngineFixture {
protected:
    AuthenticationFixture() {
        Engine::MainThread::Record();
        // The list shares ownership of the asset, so the entries added through settings below are
        // seen by the manager too.
        collection->SettingsList().push_back(settingsAsset);
        previous = Platform::SignInPlatform::SetCurrent(backend);
        ServiceSettings entry("Services.ConcreteServices.Native.Authentication.AuthenticationManager", true);
        // The type is left at its default, which selects the game service back-end.
        auto type = std::make_shared<AuthenticationSettings>();
        entry.AddSetting(type);
        settings.Add(std::move(entry));
        // Added after the sign-in entry. Tests read sink.initializedEvents as 0 while sign-in
        // waits and 1 once it has passed.
        settings.Add(ServiceSettings("Services.Core.FinallyInitializedService", true));
    }
    ~AuthenticationFixture() override {
        // The manager goes first, while the scripted platform is still the current one, so its
        // shutdown can't reach the restored back-end.
        manager.reset();
        Platform::SignInPlatform::SetCurrent(previous);
    }
    // The record must be in place before the manager is built, or the service would not find the
    // choice. The default None stands for a first run.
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
    // A reference to the object above, so it must be declared after it; sink and recorder follow
    // the same rule.
    ServicesSettings& settings = *settingsAsset;
    std::shared_ptr<BusRecorder> recorder = BusRecorder::On(*bus);
    BusRecorder& sink = *recorder;
    std::shared_ptr<MemorySerializer> serializer = std::make_shared<MemorySerializer>();
    // Declared after the bus, controllers, collection and serializer it is built from, because
    // members are destroyed in reverse order.
    std::unique_ptr<ServicesManager> manager;
    std::shared_ptr<AuthenticationManager> auth;
};

}  // namespace ServicesTests
