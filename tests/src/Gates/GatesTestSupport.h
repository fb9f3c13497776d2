/*
 * Runs a real services manager in a test, with web requests answered by a script instead of a
 * network. A test scripts its replies, adds services through Entry, then calls Start, which builds
 * the manager from the shared settings. RunUntil steps frames until the services reach the wanted
 * state. The web transport is shared beyond the fixture, so the previous one is put back at the
 * end.
 */
#pragma once
// A root, a scripted web transport and a services manager over real gate services.
#include <functional>
#include <memory>
#include <string>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "Services/Core/FromAssemlbiesServiceControllerSettings.h"
#include "Services/Core/ServicesManager.h"
#include "engine/web/FakeTransport.h"
#include "engine/web/WebTransport.h"
#include "src/Services/ServicesTestSupport.h"
#include "support/EngineFixture.h"

namespace GatesTest {

class Root : public AppRoot::ApplicationManager {};

class GatesFixture : public Testing::EngineFixture {
protected:
    static constexpr const char* kTimeUrl = "http://time.test/api/datetime";
    static constexpr const char* kDate = "\"2024-05-01T12:00:00.0000000Z\"";

    explicit GatesFixture(bool fakeTransport = true) {
        root = Engine::SceneObject::Create("Root")->AddComponent<Root>();
        collection->SettingsList().push_back(settingsAsset);
        collection->SettingsList().push_back(candidates);
        if (fakeTransport)
            previous = Engine::WebTransport::SetCurrent(fake);
        else
            previous = Engine::WebTransport::SetCurrent(nullptr);
    }
    ~GatesFixture() override {
        // The manager goes first, while the transport its services used is still the current one.
        manager.reset();
        Engine::WebTransport::SetCurrent(previous);
    }
    // Adds to the settings object already in the collection. Call it before Start, which hands
    // that collection to the manager.
    Services::Core::ServiceSettings& Entry(const std::string& fullName) {
        return settings.Add(Services::Core::ServiceSettings(fullName, true));
    }
    void Start() {
        manager = std::make_unique<Services::Core::ServicesManager>(*root->EventManager(), collection.get(),
                                                                    *root->ControllersManager(), serializer);
    }
    template <class T>
    std::shared_ptr<T> Service() const {
        return manager->GetService<T>();
    }
    // Steps frames of `dt` until the condition holds; false when it never did.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 3000, float dt = 0.1f) {
        // The condition is tested before each step and once more after the last. The defaults
        // allow 3000 frames of 0.1 seconds, which is 300 seconds of game time.
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Frame(dt);
        }
        return condition();
    }

    Root* root = nullptr;
    std::shared_ptr<Engine::FakeTransport> fake = std::make_shared<Engine::FakeTransport>();
    std::shared_ptr<Engine::WebTransport> previous;
    std::shared_ptr<Game::GameSetups::SettingsCollection> collection =
        std::make_shared<Game::GameSetups::SettingsCollection>();
    std::shared_ptr<Services::Core::ServicesSettings> settingsAsset =
        std::make_shared<Services::Core::ServicesSettings>();
    // A reference to the object above, so it has to be declared after it.
    Services::Core::ServicesSettings& settings = *settingsAsset;
    std::shared_ptr<Services::Core::FromAssemlbiesServiceControllerSettings> candidates =
        std::make_shared<Services::Core::FromAssemlbiesServiceControllerSettings>();
    std::shared_ptr<ServicesTests::MemorySerializer> serializer = std::make_shared<ServicesTests::MemorySerializer>();
    std::unique_ptr<Services::Core::ServicesManager> manager;
};

}  // namespace GatesTest
