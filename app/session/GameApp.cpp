#include "GameApp.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <ostream>

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "ProcessClock.h"
#include "SceneFlowContent.h"
#include "SessionRunner.h"
#include "SessionScript.h"
#include "StartUpSceneContent.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/io/App.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsAutoSave.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/sql/SQLiteConnection.h"
#include "engine/sql/TableMapping.h"
#include "engine/text/Invariant.h"
#include "platform/Localization/LanguageManager.h"
#include "platform/Server/LocalGameServer.h"

namespace AppHost {

namespace {

using Patterns::SaveSystems::SaveController;

struct SlotContents {
    bool exists = false;
    long long keys = 0;
    long long rows = 0;
    int tables = 0;
};

// What the slot's game database holds after the run: key-value entries, rows of every table.
SlotContents ReadSlot(const std::string& path) {
    SlotContents contents;
    if (!Engine::Files::Exists(path)) return contents;
    try {
        Engine::Sql::SQLiteConnection db(path, Engine::Sql::ReadOnly);
        std::vector<std::string> tables;
        Engine::Sql::Statement& list = db.Prepare("select name from sqlite_master where type = 'table'");
        while (list.Step()) tables.emplace_back(list.Text(0));
        for (const std::string& table : tables) {
            Engine::Sql::Statement& count =
                db.Prepare("select count(*) from " + Engine::Sql::TableMapping::Quote(table));
            if (!count.Step()) continue;
            contents.rows += count.Int64(0);
            if (table == "UltimateKeyValue") contents.keys = count.Int64(0);
        }
        contents.tables = static_cast<int>(tables.size());
        contents.exists = true;
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Cannot read the slot database " + path + ": " + e.what());
    }
    return contents;
}

// The language of the machine's locale ("de_DE.UTF-8" -> "de-DE"), empty when none is set.
std::string DeviceLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string code(value);
        code = code.substr(0, code.find_first_of(".@"));
        if (code == "C" || code == "POSIX") return {};
        for (char& c : code)
            if (c == '_') c = '-';
        return code;
    }
    return {};
}

// Keeps the engine's process-wide state of one run together and restores it afterwards.
class Session {
public:
    Session(const Options& options, std::chrono::steady_clock::time_point wallStart)
        : options_(options), wallStart_(wallStart) {}

    int Run(std::ostream& out, std::ostream& err, const std::string& executablePath) {
        const auto sink = Engine::Debug::AddConsoleSink(options_.logLevel);
        const auto counter = Engine::Debug::AddListener([this](const Engine::LogMessage& m) {
            if (m.level == Engine::LogLevel::Warning) ++warnings_;
            if (m.level >= Engine::LogLevel::Error) ++errors_;
        });
        const int code = Play(err, executablePath);
        Engine::Debug::RemoveListener(counter);
        Engine::Debug::RemoveListener(sink);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
        if (ran_) {
            const SlotContents slot = ReadSlot(slotPath_);
            out << "isles: session " << (code == 0 ? "finished" : "stopped") << " (exit " << code << ")\n";
            if (slotId_ == SaveController::NoSaveId)
                out << "  slot: none chosen\n";
            else
                out << "  slot: " << slotId_ << (stats_.loads > 0 ? " (played before, loaded)" : " (new)") << "\n";
            std::string scenes, startUp;
            for (const SessionRunner::SceneVisit& visit : stats_.scenes) {
                scenes += (scenes.empty() ? "" : ", ") + visit.name;
                if (visit.name == "MenuScene" || visit.name == "GameScene")
                    startUp += (startUp.empty() ? "" : ", ") + visit.name + " after " +
                               Engine::Invariant::FormatFixed(visit.wallMs, 0) + " ms";
            }
            out << "  scenes: " << (scenes.empty() ? "none" : scenes) << "\n";
            out << "  saves: " << stats_.saves << " (" << stats_.autoSaves << " autosaves), loads: " << stats_.loads
                << "\n";
            if (slot.exists)
                out << "  slot database: " << slotPath_ << ": " << slot.keys << " keys, " << slot.rows << " rows in "
                    << slot.tables << " tables\n";
            else
                out << "  slot database: none written\n";
            if (!startUp.empty()) out << "  start-up: " << startUp << " (wall clock from the process start)\n";
            out << "  log: " << errors_ << " errors, " << warnings_ << " warnings\n";
            out << "  time: " << Engine::Invariant::FormatFixed(gameSeconds_, 1) << " s of game time in "
                << Engine::Invariant::FormatFixed(wall, 2) << " s\n";
        }
        return code;
    }

private:
    int Play(std::ostream& err, const std::string& executablePath) {
        // The script first: a bad one is reported before anything is touched.
        SessionScript script;
        try {
            if (options_.scriptFile.empty()) {
                script = SessionScript::Parse(SessionScript::DefaultText(), "default session");
            } else {
                std::string error;
                auto text = Engine::Files::ReadAllText(options_.scriptFile, &error);
                if (!text) {
                    err << "isles: cannot read the session script " << options_.scriptFile << ": " << error << "\n";
                    return static_cast<int>(ExitCode::Usage);
                }
                script = SessionScript::Parse(*text, options_.scriptFile);
            }
        } catch (const ScriptError& e) {
            err << "isles: " << e.what() << "\n";
            return static_cast<int>(ExitCode::Usage);
        }

        std::vector<std::string> folders;
        if (!options_.dataDir.empty()) folders.insert(folders.end(), {"--data-dir", options_.dataDir});
        if (!options_.contentDir.empty()) folders.insert(folders.end(), {"--content-dir", options_.contentDir});
        if (!Engine::Paths::Configure(folders, executablePath)) {
            err << "isles: cannot set up the data folder " << Engine::Paths::PersistentFolder() << "\n";
            return static_cast<int>(ExitCode::Setup);
        }
        const std::string assets = Engine::Paths::AssetsFolder();
        if (!Engine::Files::Exists(Engine::Paths::Join(assets, "BalanceConfig.txt"))) {
            err << "isles: no packaged content in " << (assets.empty() ? std::string("(none found)") : assets)
                << " (build the game, or give --content-dir)\n";
            return static_cast<int>(ExitCode::Setup);
        }

        std::shared_ptr<Engine::SimulatedClockSource> simulated;
        if (!options_.realtime) simulated = std::make_shared<Engine::SimulatedClockSource>();
        const auto previousClock = simulated ? Engine::Clock::SetSource(simulated) : nullptr;
        if (options_.seed) Engine::Random::InitState(*options_.seed);

        int code = 0;
        {
            Engine::Runtime runtime;
            if (simulated)
                runtime.AddPhaseHandler(Engine::FramePhase::EndOfFrame, [&runtime, simulated] {
                    simulated->Advance(runtime.Time().unscaledDeltaTime);
                });
            Engine::Resources resources;
            Engine::SceneManager scenes(runtime);
            Engine::Prefs::OpenDeviceStore();
            Engine::PrefsAutoSave::Install();
            Engine::App::SetRunningAsGame(true);

            Platform::LanguageManager languages;
            languages.LoadFolder(Engine::Paths::Join(assets, "Localization"));
            languages.SetDeviceLanguageCode(DeviceLanguage());
            auto server = std::make_shared<Platform::LocalGameServer>(
                Content::Scenes::StartUpSceneContent::TimeUrl, Content::Scenes::StartUpSceneContent::VersionListUrl,
                Engine::Paths::Join(assets, "Server/versions.json"));
            server->Install();

            Content::Scenes::SceneFlowContent::Register(scenes, resources);
            SessionRunner::Settings settings;
            settings.timeLimitSeconds = options_.timeLimitSeconds;
            settings.realtime = options_.realtime;
            settings.wallStart = wallStart_;
            SessionRunner runner(runtime, scenes, settings);
            ran_ = true;
            SessionOutcome outcome;
            try {
                if (!scenes.LoadScene("FirstScene"))
                    throw std::runtime_error("the scene FirstScene is not in the build list");
                runtime.Step(settings.frameDelta);  // the first scene loads at the end of this frame
                outcome = runner.Run(script);
            } catch (const std::exception& e) {
                Engine::Debug::LogException(e);
                outcome = {ExitCode::Crash, std::string("the game stopped on an error: ") + e.what()};
            }
            if (!runtime.QuitRequested()) runtime.Quit();
            Engine::Prefs::Save();
            if (!outcome.message.empty()) err << "isles: " << outcome.message << "\n";
            code = static_cast<int>(outcome.code);

            stats_ = runner.Statistics();
            gameSeconds_ = runner.GameSeconds();
            slotId_ = SaveController::GlobalSaveId();
            if (slotId_ != SaveController::NoSaveId)
                slotPath_ = Engine::Paths::Join(Engine::Paths::PersistentFolder(),
                                                Game::DataBase::DataBaseManager::GetGameDataBaseName(slotId_));
            server->Uninstall();
        }
        if (simulated) Engine::Clock::SetSource(previousClock);
        return code;
    }

    Options options_;
    std::chrono::steady_clock::time_point wallStart_;
    bool ran_ = false;
    int errors_ = 0, warnings_ = 0;
    SessionRunner::Stats stats_;
    int slotId_ = 0;
    double gameSeconds_ = 0.0;
    std::string slotPath_;
};

}  // namespace

int Main(const std::vector<std::string>& args, const std::string& executablePath, std::ostream& out,
         std::ostream& err) {
    const auto wallStart = ProcessStart();
    const ParsedOptions parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        err << "isles: " << parsed.error << "\n" << UsageText();
        return static_cast<int>(ExitCode::Usage);
    }
    if (parsed.options.help) {
        out << UsageText();
        return 0;
    }
    return Session(parsed.options, wallStart).Run(out, err, executablePath);
}

}  // namespace AppHost
