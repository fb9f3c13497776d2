#pragma once
// The whole game in this process, from "FirstScene" on: the scene flow's scenes and templates over a
// data folder of the test, no device preferences, a disk with room, the start-up's web requests
// answered by a scripted server (`fake`, http:// only; the packaged content loads the default way),
// and no slot chosen. `RunUntil` steps frames (default 0.05 s) until a condition holds, bounded.
#include <memory>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/Templates.h"
#include "engine/web/FakeTransport.h"
#include "platform/Storage/ScriptedFreeSpaceProbe.h"
#include "support/EngineFixture.h"

namespace Testing {

// http:// goes to the scripted server, everything else (the packaged content) the default way.
class SplitTransport : public Engine::WebTransport {
public:
    explicit SplitTransport(std::shared_ptr<Engine::FakeTransport> fake) : fake_(std::move(fake)) {}
    std::unique_ptr<Engine::WebExchange> Begin(const Engine::WebRequestData& request) override {
        if (request.url.rfind("http://", 0) == 0) return fake_->Begin(request);
        return default_->Begin(request);
    }

private:
    std::shared_ptr<Engine::FakeTransport> fake_;
    std::shared_ptr<Engine::WebTransport> default_ = Engine::WebTransport::MakeDefault();
};

class StartUpFixture : public EngineFixture {
protected:
    StartUpFixture();
    ~StartUpFixture() override;

    template <class F>
    bool RunUntil(F condition, int frames = 3000, float dt = 0.05f) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Frame(dt);
        }
        return condition();
    }
    bool Loaded(const std::string& name) const;
    // At the slot chooser: the first slot, connect, the privacy policy accepted; true once the menu
    // is loaded.
    bool FirstSlotToTheMenu();
    // The whole start-up as a player goes through it, the start-up's web requests answered, room on
    // the disk: incognito, the first slot, privacy, Play; true once "GameScene" is loaded and its
    // player stands.
    bool IntoTheGame();

    std::unique_ptr<Engine::SceneManager> scenes = std::make_unique<Engine::SceneManager>(*runtime);
    std::unique_ptr<Engine::Resources> resources = std::make_unique<Engine::Resources>();
    std::unique_ptr<Engine::Templates> templates = std::make_unique<Engine::Templates>(*runtime);
    std::shared_ptr<Engine::FakeTransport> fake = std::make_shared<Engine::FakeTransport>();
    std::shared_ptr<Platform::ScriptedFreeSpaceProbe> probe = std::make_shared<Platform::ScriptedFreeSpaceProbe>();

private:
    std::shared_ptr<Engine::WebTransport> previousTransport_;
    std::shared_ptr<Platform::IFreeSpaceProbe> previousProbe_;
    std::shared_ptr<Engine::PrefsStore> previousPrefs_;
};

}  // namespace Testing
