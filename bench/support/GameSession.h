#pragma once
// The game as the executable runs it, in this process: a data folder of this process's own, the
// packaged content, the simulated clock, a seed, the scene flow, the local game and storage servers,
// and the session runner taking the start-up's gates as a player (incognito, slot 1, privacy, Play)
// until the player of the game scene stands. Errors are counted (and the first ones kept); lower log
// levels are filtered out. The benchmark then steps `Runtime()` itself.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "SceneFlowContent.h"
#include "SessionRunner.h"
#include "SessionScript.h"
#include "StartUpSceneContent.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/io/App.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsAutoSave.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/Templates.h"
#include "platform/Localization/LanguageManager.h"
#include "platform/Server/LocalGameServer.h"
#include "platform/Server/LocalStorageServer.h"

namespace Bench {

class GameSession {
public:
    static constexpr float FrameDelta = 1.0f / 60.0f;

    GameSession(const std::string& name, int seed)
        : start_(std::chrono::steady_clock::now()),
          folder_(std::filesystem::temp_directory_path() / ("isles-bench-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Engine::Paths::Configure(folder_.string(), ISLES_CONTENT_DIR, ISLES_EXECUTABLE);
        Engine::Debug::SetFilter(Engine::LogLevel::Error);
        errorsToken_ = Engine::Debug::AddListener([this](const Engine::LogMessage& m) {
            if (m.level < Engine::LogLevel::Error) return;
            if (errors.size() < 5) errors.push_back(m.text);
            ++errorCount;
        });
        previousClock_ = Engine::Clock::SetSource(clock_);
        Engine::Random::InitState(seed);
        // The chosen slot is the process's: a session before this one left its slot chosen, and the
        // start script would find the slot chooser's gate passed. Each session starts as a new process.
        Patterns::SaveSystems::SaveController::SetGlobalSaveId(Patterns::SaveSystems::SaveController::NoSaveId);
        runtime_ = std::make_unique<Engine::Runtime>();
        runtime_->AddPhaseHandler(Engine::FramePhase::EndOfFrame,
                                  [this] { clock_->Advance(runtime_->Time().unscaledDeltaTime); });
        resources_ = std::make_unique<Engine::Resources>();
        templates_ = std::make_unique<Engine::Templates>(*runtime_);
        scenes_ = std::make_unique<Engine::SceneManager>(*runtime_);
        Engine::Prefs::OpenDeviceStore();
        Engine::PrefsAutoSave::Install();
        Engine::App::SetRunningAsGame(true);
        const std::string assets = Engine::Paths::AssetsFolder();
        languages_.LoadFolder(Engine::Paths::Join(assets, "Localization"));
        using Content::Scenes::StartUpSceneContent;
        server_ = std::make_shared<Platform::LocalGameServer>(StartUpSceneContent::TimeUrl,
                                                              StartUpSceneContent::VersionListUrl,
                                                              Engine::Paths::Join(assets, "Server/versions.json"));
        server_->Install();
        storage_->Install();
        Content::Scenes::SceneFlowContent::Register(*scenes_, *resources_);
        scenes_->LoadScene("FirstScene");
        runtime_->Step(FrameDelta);
        AppHost::SessionRunner::Settings settings;
        settings.wallStart = start_;
        runner_ = std::make_unique<AppHost::SessionRunner>(*runtime_, *scenes_, settings);
        outcome = runner_->Run(AppHost::SessionScript::Parse(
            "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
            "play intro\nwait until player\n",
            "benchmark"));
        inGameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }
    ~GameSession() {
        if (!runtime_->QuitRequested()) runtime_->Quit();
        Engine::Prefs::Save();
        runner_.reset();
        storage_->Uninstall();
        server_->Uninstall();
        scenes_.reset();
        templates_.reset();
        resources_.reset();
        runtime_.reset();
        Patterns::SaveSystems::SaveController::SetGlobalSaveId(Patterns::SaveSystems::SaveController::NoSaveId);
        Engine::Prefs::SetStore(nullptr);
        Engine::Clock::SetSource(previousClock_);
        Engine::Debug::RemoveListener(errorsToken_);
        Engine::Debug::SetFilter(Engine::LogLevel::Info);
        Engine::Paths::Reset();
        std::filesystem::remove_all(folder_);
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    bool Ready() const { return outcome.code == AppHost::ExitCode::Ok && Game::Player::PlayerObject::Instance(); }
    std::string Problem() const {
        std::string text = outcome.message;
        for (const auto& e : errors) text += (text.empty() ? "" : "; ") + e;
        return text;
    }
    Engine::Runtime& Runtime() { return *runtime_; }
    const std::filesystem::path& Folder() const { return folder_; }
    double MsSinceStart() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

    AppHost::SessionOutcome outcome;
    double inGameMs = 0.0;  // construction to the player standing in the game scene
    int errorCount = 0;
    std::vector<std::string> errors;

private:
    std::chrono::steady_clock::time_point start_;
    std::filesystem::path folder_;
    std::uint64_t errorsToken_ = 0;
    std::shared_ptr<Engine::SimulatedClockSource> clock_ = std::make_shared<Engine::SimulatedClockSource>();
    std::shared_ptr<Engine::ClockSource> previousClock_;
    std::unique_ptr<Engine::Runtime> runtime_;
    std::unique_ptr<Engine::Resources> resources_;
    std::unique_ptr<Engine::Templates> templates_;
    std::unique_ptr<Engine::SceneManager> scenes_;
    Platform::LanguageManager languages_;
    std::shared_ptr<Platform::LocalGameServer> server_;
    std::shared_ptr<Platform::LocalStorageServer> storage_ = std::make_shared<Platform::LocalStorageServer>();
    std::unique_ptr<AppHost::SessionRunner> runner_;
};

}  // namespace Bench
