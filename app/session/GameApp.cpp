#include "GameApp.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <sqlite3.h>

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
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
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        Engine::Debug::LogError("Cannot read the slot database " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
        sqlite3_close(db);
        return contents;
    }
    contents.exists = true;
    std::vector<std::string> tables;
    sqlite3_stmt* list = nullptr;
    if (sqlite3_prepare_v2(db, "select name from sqlite_master where type = 'table' order by name", -1, &list, nullptr) == SQLITE_OK)
        while (sqlite3_step(list) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    for (const std::string& table : tables) {
        std::string quoted;
        for (char c : table) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        sqlite3_stmt* count = nullptr;
        if (sqlite3_prepare_v2(db, ("select count(*) from \"" + quoted + "\"").c_str(), -1, &count, nullptr) == SQLITE_OK &&
            sqlite3_step(count) == SQLITE_ROW) {
            const long long n = sqlite3_column_int64(count, 0);
            contents.rows += n;
            if (table == "UltimateKeyValue") contents.keys = n;
        }
        sqlite3_finalize(count);
    }
    contents.tables = static_cast<int>(tables.size());
    sqlite3_close(db);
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

std::string Join(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "none" : text;
}

// Keeps the engine's process-wide state of one run together and restores it afterwards.
class Session {
public:
    Session(const Options& options, std::chrono::steady_clock::time_point wallStart) : options_(options), wallStart_(wallStart) {}

    int Run(std::ostream& out, std::ostream& err, const std::vector<std::string>& args, const std::string& executablePath) {
        const auto wallStart = wallStart_;
        const auto sink = Engine::Debug::AddConsoleSink(options_.logLevel);
        const auto counter = Engine::Debug::AddListener([this](const Engine::LogMessage& m) {
            if (m.level == Engine::LogLevel::Warning) ++warnings_;
            if (m.level >= Engine::LogLevel::Error) ++errors_;
        });
        const int code = Play(out, err, args, executablePath);
        Engine::Debug::RemoveListener(counter);
        Engine::Debug::RemoveListener(sink);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        if (ran_) {
            const SlotContents slot = ReadSlot(slotPath_);
            out << "isles: session " << (code == 0 ? "finished" : "stopped") << " (exit " << code << ")\n";
            if (slotId_ == SaveController::NoSaveId)
                out << "  slot: none chosen\n";
            else
                out << "  slot: " << slotId_ << (loads_ > 0 ? " (played before, loaded)" : " (new)") << "\n";
            out << "  scenes: " << Join(visited_) << "\n";
            out << "  saves: " << saves_ << " (" << autoSaves_ << " autosaves), loads: " << loads_ << "\n";
            if (slot.exists)
                out << "  slot database: " << slotPath_ << ": " << slot.keys << " keys, " << slot.rows << " rows in "
                    << slot.tables << " tables\n";
            else
                out << "  slot database: none written\n";
            std::string startUp;
            for (std::size_t i = 0; i < visited_.size(); ++i)
                if (visited_[i] == "MenuScene" || visited_[i] == "GameScene")
                    startUp += (startUp.empty() ? "" : ", ") + visited_[i] + " after " +
                               Engine::Invariant::FormatFixed(visitedMs_[i], 0) + " ms";
            if (!startUp.empty()) out << "  start-up: " << startUp << " (wall clock)\n";
            out << "  log: " << errors_ << " errors, " << warnings_ << " warnings\n";
            out << "  time: " << Engine::Invariant::FormatFixed(gameSeconds_, 1) << " s of game time in "
                << Engine::Invariant::FormatFixed(wall, 2) << " s\n";
        }
        return code;
    }

private:
    int Play(std::ostream& out, std::ostream& err, const std::vector<std::string>& args, const std::string& executablePath) {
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

        if (!Engine::Paths::Configure(args, executablePath)) {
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
                runtime.AddPhaseHandler(Engine::FramePhase::EndOfFrame,
                                        [&runtime, simulated] { simulated->Advance(runtime.Time().unscaledDeltaTime); });
            Engine::Resources resources;
            Engine::SceneManager scenes(runtime);
            Engine::Prefs::OpenDeviceStore();
            Engine::PrefsAutoSave::Install();
            Engine::App::SetRunningAsGame(true);

            Platform::LanguageManager languages;
            languages.LoadFolder(Engine::Paths::Join(assets, "Localization"));
            languages.SetDeviceLanguageCode(DeviceLanguage());
            auto server = std::make_shared<Platform::LocalGameServer>(Content::Scenes::StartUpSceneContent::TimeUrl,
                                                                      Content::Scenes::StartUpSceneContent::VersionListUrl,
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
                if (!scenes.LoadScene("FirstScene")) throw std::runtime_error("the scene FirstScene is not in the build list");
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

            visited_ = runner.ScenesVisited();
            visitedMs_ = runner.SceneWallMs();
            saves_ = runner.Saves();
            autoSaves_ = runner.AutoSaves();
            loads_ = runner.Loads();
            gameSeconds_ = runner.GameSeconds();
            slotId_ = SaveController::GlobalSaveId();
            if (slotId_ != SaveController::NoSaveId)
                slotPath_ = Engine::Paths::Join(Engine::Paths::PersistentFolder(),
                                                Game::DataBase::DataBaseManager::GetGameDataBaseName(slotId_));
            server->Uninstall();
        }
        (void)out;
        if (simulated) Engine::Clock::SetSource(previousClock);
        return code;
    }

    Options options_;
    std::chrono::steady_clock::time_point wallStart_;
    bool ran_ = false;
    int errors_ = 0, warnings_ = 0;
    std::vector<std::string> visited_;
    std::vector<double> visitedMs_;
    int saves_ = 0, autoSaves_ = 0, loads_ = 0, slotId_ = 0;
    double gameSeconds_ = 0.0;
    std::string slotPath_;
};

}  // namespace

int Main(const std::vector<std::string>& args, const std::string& executablePath, std::ostream& out, std::ostream& err) {
    const auto wallStart = std::chrono::steady_clock::now();
    const ParsedOptions parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        err << "isles: " << parsed.error << "\n" << UsageText();
        return static_cast<int>(ExitCode::Usage);
    }
    if (parsed.options.help) {
        out << UsageText();
        return 0;
    }
    return Session(parsed.options, wallStart).Run(out, err, args, executablePath);
}

}  // namespace AppHost
