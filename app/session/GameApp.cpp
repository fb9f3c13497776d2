#include "GameApp.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <typeindex>

#include "CodeLinked/Optimization/FramesCounterManager.h"
#include "CodeLinked/Optimization/ResolutionManager.h"
#include "AchievementSceneContent.h"
#include "AttackSceneContent.h"
#include "GameScreensSceneContent.h"
#include "InventoryScreenContent.h"
#include "CraftHudScreenContent.h"
#include "DailyBonusSceneBuilder.h"
#include "BuildHubSceneContent.h"
#include "HelperSceneContent.h"
#include "QuestSceneContent.h"
#include "CreatureSceneContent.h"
#include "FarmSceneContent.h"
#include "BuildMenuSceneContent.h"
#include "BuildModeSceneContent.h"
#include "BuildingSceneContent.h"
#include "EquipScreenSceneContent.h"
#include "TouchControlsSceneContent.h"
#include "CharacterSceneContent.h"
#include "CombatSceneContent.h"
#include "SurvivalSceneContent.h"
#include "DeathSceneContent.h"
#include "DoorBedSignSceneContent.h"
#include "WorldLookSceneContent.h"
#include "BoatMapSceneContent.h"
#include "ContainersSceneContent.h"
#include "PlayerSceneContent.h"
#include "WorldObjectsSceneContent.h"
#include "CraftSceneContent.h"
#include "ExtractorSceneContent.h"
#include "ItemToolsSceneContent.h"
#include "DropSceneContent.h"
#include "InputSceneContent.h"
#include "InteractionSceneContent.h"
#include "IslandSceneContent.h"
#include "CodeLinked/Settings/SettingsController.h"
#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Systems/SerializationSystem.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Game/Character/Player/PlayerObject.h"
#include "ReferenceSceneBuilder.h"
#include "RenderSceneContent.h"
#include "ProcessClock.h"
#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "RemoteConfigSceneContent.h"
#include "AdsBannersSceneContent.h"
#include "SceneFlowContent.h"
#include "SessionRunner.h"
#include "SessionScript.h"
#include "StartUpSceneContent.h"
#include "StatisticsSceneContent.h"
#include "ShipWreckSceneContent.h"
#include "NewGameCutsceneSceneBuilder.h"
#include "ShopSceneContent.h"
#include "WorldStateHash.h"
#include "engine/core/Clock.h"
#include "engine/camera/Screen.h"
#include "engine/core/Runtime.h"
#include "engine/device/SystemInfo.h"
#include "engine/io/App.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsAutoSave.h"
#include "engine/random/Random.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/scenes/Templates.h"
#include "engine/sql/SQLiteConnection.h"
#include "engine/sql/TableMapping.h"
#include "engine/text/Invariant.h"
#include "platform/Analytics/AnalyticsRecorder.h"
#include "platform/Analytics/CustomAnalyticsRecorder.h"
#include "platform/Localization/LanguageManager.h"
#include "platform/RemoteConfig/ScriptedRemoteConfig.h"
#include "platform/Server/LocalGameServer.h"
#include "platform/Server/LocalStorageServer.h"
#include "platform/Chat/ChatClient.h"
#include "platform/Chat/LocalChatServer.h"
#include "ChatSceneContent.h"
#include "platform/SignIn/ScriptedSignInBackend.h"
#include "platform/SavedGames/LocalSavedGames.h"
#include "platform/SavedGames/ScriptedSavedGames.h"
#include "Packages/Cloud/CloudLoader.h"
#include "StoreSceneContent.h"
#include "LootboxLogContent.h"
#include "RewardsSceneContent.h"
#include "OffersSceneContent.h"
#include "ShopScreensContent.h"
#include "RateUsSceneBuilder.h"

namespace AppHost {

namespace {

using Patterns::SaveSystems::SaveController;

// Filled by ReadSlot from the database file and not from live objects, so it tells what reached
// the disk.
struct SlotContents {
    bool exists = false;
    // Rows of the UltimateKeyValue table; they are part of rows as well.
    long long keys = 0;
    // Summed over every table the schema lists, so key-value entries, items and component rows are
    // all counted in here too.
    long long rows = 0;
    long long componentRows = 0;  // rows of the stored entity components
    int tables = 0;
    bool hasItems = false;          // the slot has an item table
    long long inventoryStacks = 0;  // rows of the inventory (handler id 0)
    long long inventoryItems = 0;   // their counts summed
    long long equipmentItems = 0;   // items of the equipment (handler id 1)
};

// Compares the name with the mapped table name of each type the serialization system stores.
// ReadSlot asks once per table, so a newly stored component type is counted without a change here.
bool IsComponentTable(const std::string& table) {
    for (std::type_index type : Game::Core::Development::Systems::SerializationSystem::StoredTypes())
        if (Engine::Sql::TableMapping::Get(type).TableName() == table) return true;
    return false;
}

// The live entities of the game scene's registry (none once it is gone).
std::size_t LiveEntities() {
    const auto* registry = Patterns::ECS::EntityManager::Instance();
    if (!registry) return 0;
    std::size_t n = 0;
    // Empty entries in the registry's list are not counted, so the result can be lower than the
    // list's size.
    for (const auto& entity : registry->Entities()) n += entity ? 1 : 0;
    return n;
}

// What the slot's game database holds after the run: key-value entries, rows of every table.
SlotContents ReadSlot(const std::string& path) {
    SlotContents contents;
    // A missing file is no error: exists stays false, nothing is logged, and Run prints that no
    // slot database was written.
    if (!Engine::Files::Exists(path)) return contents;
    try {
        // Opened read-only, so that taking the summary cannot alter the slot it describes.
        Engine::Sql::SQLiteConnection db(path, Engine::Sql::ReadOnly);
        // The names are gathered first, so the schema query has run to its end before the counting
        // statements are prepared on the same connection.
        std::vector<std::string> tables;
        Engine::Sql::Statement& list = db.Prepare("select name from sqlite_master where type = 'table'");
        while (list.Step()) tables.emplace_back(list.Text(0));
        for (const std::string& table : tables) {
            // SQL cannot bind a table name as a parameter, so it has to be put into the text, and
            // quoting keeps unusual names valid.
            Engine::Sql::Statement& count =
                db.Prepare("select count(*) from " + Engine::Sql::TableMapping::Quote(table));
            if (!count.Step()) continue;
            contents.rows += count.Int64(0);
            if (table == "UltimateKeyValue") contents.keys = count.Int64(0);
            if (IsComponentTable(table)) contents.componentRows += count.Int64(0);
        }
        // SQLite refuses to prepare a query on a table that does not exist, so the item queries
        // run only when the schema lists ItemRecord. Without it hasItems stays false and the
        // summary has no inventory line.
        if (std::find(tables.begin(), tables.end(), "ItemRecord") != tables.end()) {
            // A sum over no rows is null in SQL, and coalesce makes it 0. Three rows with counts
            // 5, 20 and 1 give 3 stacks and 26 items.
            Engine::Sql::Statement& items =
                db.Prepare("select count(*), coalesce(sum(Count), 0) from ItemRecord where HandlerId = 0");
            if (items.Step()) {
                contents.hasItems = true;
                contents.inventoryStacks = items.Int64(0);
                contents.inventoryItems = items.Int64(1);
            }
            Engine::Sql::Statement& equipped =
                db.Prepare("select coalesce(sum(Count), 0) from ItemRecord where HandlerId = 1");
            if (equipped.Step()) contents.equipmentItems = equipped.Int64(0);
        }
        contents.tables = static_cast<int>(tables.size());
        // Set last, after every query has gone through. An exception on the way leaves it false
        // even though some of the counts are already filled, so check it before using them.
        contents.exists = true;
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Cannot read the slot database " + path + ": " + e.what());
    }
    return contents;
}

// The language of the machine's locale ("de_DE.UTF-8" -> "de-DE"), empty when none is set.
std::string DeviceLanguage() {
    // The order follows POSIX: LC_ALL overrides LC_MESSAGES, which overrides LANG. A variable set
    // to an empty text counts as unset and the next one is tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string code(value);
        // Cuts off the encoding and the modifier, whichever comes first: "ca_ES.UTF-8@valencia"
        // becomes "ca_ES". With neither present the search gives npos and substr keeps the whole
        // text.
        code = code.substr(0, code.find_first_of(".@"));
        // These two name no language. The search ends here with an empty code even if a later
        // variable names one, because the earlier variable takes precedence.
        if (code == "C" || code == "POSIX") return {};
        for (char& c : code)
            if (c == '_') c = '-';
        return code;
    }
    return {};
}

std::string OnOff(bool value) { return value ? "on" : "off"; }

// The settings in force at the end of the run, the device they were chosen for and the frame rate.
std::string SettingsSummary() {
    using CodeLinked::Settings::SettingsController;
    std::string text = "  settings: ";
    // A run that stops early may have no controller, or one with no settings applied yet; both end
    // in the "none applied" text.
    if (const auto* controller = SettingsController::HasInstance() ? SettingsController::Instance() : nullptr;
        controller && controller->SettingsCurrent()) {
        const auto& s = *controller->SettingsCurrent();
        text += "quality " + std::to_string(s.GraphicsQuality) + ", shader level " +
                std::to_string(Engine::Shader::GlobalMaximumLOD()) + ", sound " + OnOff(s.Sound) + ", HDR " +
                OnOff(s.HDR) + ", post-processing " + OnOff(s.PostProcessing) + ", automatic resolution " +
                OnOff(s.RendererScale);
    } else {
        text += "none applied";
    }
    const Engine::DeviceProfile device = Engine::SystemInfo::Profile();
    text += " (device: " + std::to_string(device.systemMemorySize) + " MB, " +
            Engine::TypeRegistry::EnumName(device.graphicsDeviceType) + " graphics)\n";
    if (CodeLinked::Optimization::FramesCounterManager::HasInstance()) {
        // The text below says "3 s" literally and is not derived from MeasurePeriod, so a change
        // of that constant needs the text changed with it.
        const auto counter = CodeLinked::Optimization::FramesCounterManager::Instance()->GetCouner(
            CodeLinked::Optimization::ResolutionManager::MeasurePeriod);
        text += "  frame rate: " + std::to_string(counter->CurrentFps()) + " fps over 3 s, render scale " +
                Engine::Invariant::FormatFloat(Engine::RenderPipeline::CurrentAsset()->renderScale) + "\n";
    }
    return text;
}

// Why the data folder cannot hold the game's files: SQLite opens no path longer than its limit, and
// the longest file the game keeps there is a set-aside slot's journal. Empty when it can.
std::string DataFolderTooLong(const std::string& option) {
    // The option comes first, then a non-empty ISLES_DATA_DIR, then the engine's default folder.
    // PrepareFolders calls this ahead of Paths::Configure, so the choice is made here instead of
    // being read back from PersistentFolder.
    std::string folder = option;
    if (folder.empty()) {
        const char* env = std::getenv("ISLES_DATA_DIR");
        folder = env && *env ? env : Engine::Paths::DefaultPersistentFolder();
    }
    std::error_code ec;
    // The absolute form is measured because a short relative name can stand for a long path. This
    // overload reports failure through ec instead of throwing, and the length test then falls back
    // to the folder as given.
    const std::string absolute = std::filesystem::absolute(folder, ec).string();
    // The slash that joins folder and file name is counted too.
    const std::string longest = "/" + Game::DataBase::DataBaseManager::GetGameDataBaseName(4) + ".corrupt-999-journal";
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    // The limit comes from SQLite's default file layer, with 512 used if there is none. With a
    // limit of 512 and a longest name of 40 characters, a folder path of 472 characters passes and
    // one of 473 is refused.
    const std::size_t limit = vfs ? static_cast<std::size_t>(vfs->mxPathname) : 512;
    if ((ec ? folder : absolute).size() + longest.size() <= limit) return {};
    return "the data folder path is too long (" + std::to_string(absolute.size()) + " characters; at most " +
           std::to_string(limit - longest.size()) + "): " + folder;
}

// Keeps the engine's process-wide state of one run together and restores it afterwards.
class Session {
public:
    // wallStart is the process start that Main obtained, not the moment of construction, so the
    // wall time printed at the end also covers what ran before main.
    Session(const Options& options, std::chrono::steady_clock::time_point wallStart)
        : options_(options), wallStart_(wallStart) {}

    // Returns the exit code of Play unchanged. The summary is written only if the run got as far
    // as creating the script runner; a bad script or folder leaves just its message on err.
    int Run(std::ostream& out, std::ostream& err, const std::string& executablePath) {
        const auto sink = Engine::Debug::AddConsoleSink(options_.logLevel);
        const auto counter = Engine::Debug::AddListener([this](const Engine::LogMessage& m) {
            if (m.level == Engine::LogLevel::Warning) ++warnings_;
            if (m.level >= Engine::LogLevel::Error) ++errors_;
            if (m.level == Engine::LogLevel::Exception) ++exceptions_;  // thrown and caught: a hook, a handler
        });
        const int code = Play(err, executablePath);
        // Both listeners go as soon as play has ended. The counter captures this session and must
        // not outlive it, and the counts printed below cover the play alone.
        Engine::Debug::RemoveListener(counter);
        Engine::Debug::RemoveListener(sink);
        // Taken before the slot is read, so the work of making the summary is not part of the time
        // shown.
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
        if (ran_) {
            const SlotContents slot = ReadSlot(slotPath_);
            out << "isles: session " << (code == 0 ? "finished" : "stopped") << " (exit " << code << ")\n";
            // A slot is called new when the run recorded no load; whether its file existed
            // beforehand is not looked at.
            if (slotId_ == SaveController::NoSaveId)
                out << "  slot: none chosen\n";
            else
                out << "  slot: " << slotId_ << (stats_.loads > 0 ? " (played before, loaded)" : " (new)") << "\n";
            std::string scenes, startUp;
            for (const SessionRunner::SceneVisit& visit : stats_.scenes) {
                scenes += (scenes.empty() ? "" : ", ") + visit.name;
                // Only these two scenes make up the start-up line, while every visit joins the
                // scene list. Visits at 812.4 ms and 2310.2 ms print "MenuScene after 812 ms,
                // GameScene after 2310 ms".
                if (visit.name == "MenuScene" || visit.name == "GameScene")
                    startUp += (startUp.empty() ? "" : ", ") + visit.name + " after " +
                               Engine::Invariant::FormatFixed(visit.wallMs, 0) + " ms";
            }
            out << "  scenes: " << (scenes.empty() ? "none" : scenes) << "\n";
            out << "  saves: " << stats_.saves << " (" << stats_.autoSaves << " autosaves), " << stats_.failedSaves
                << " failed, loads: " << stats_.loads << "\n";
            if (slot.exists)
                out << "  slot database: " << slotPath_ << ": " << slot.keys << " keys, " << slot.rows << " rows in "
                    << slot.tables << " tables\n";
            else
                out << "  slot database: none written\n";
            // The hash is computed from the saved file and asked for only when that file could be
            // read. OfSlot may still give nothing, and then the line is left out.
            if (const auto state = slot.exists ? WorldStateHash::OfSlot(slotPath_) : std::nullopt)
                out << "  world state: hash " << WorldStateHash::Hex(state->hash) << " over " << state->rows
                    << " rows\n";
            // The "in N slots" part depends on whether a limit was recorded, not on its value, so
            // a limit of 0 would still be printed.
            if (slot.hasItems)
                out << "  inventory: " << slot.inventoryStacks << " stacks, " << slot.inventoryItems << " items"
                    << (inventoryLimit_ ? " in " + std::to_string(*inventoryLimit_) + " slots" : std::string())
                    << "; equipment: " << slot.equipmentItems << " items\n";
            // Either number is enough for the line: entities can be alive but not stored, or
            // stored while none is left alive at the end.
            if (entities_ > 0 || slot.componentRows > 0)
                out << "  entities: " << entities_ << " in the game scene, " << slot.componentRows
                    << " stored component rows\n";
            if (!startUp.empty()) {
                const double beforeMain = std::chrono::duration<double, std::milli>(MainStart() - wallStart_).count();
                out << "  start-up: " << startUp << " (wall clock from the game's first static initialiser; "
                    << Engine::Invariant::FormatFixed(beforeMain, 0) << " ms of static initialisers before main)\n";
            }
            // These texts were made ready during PlayScript. Asking for them here would be too
            // late, since the runtime and the scene manager of the run are already gone.
            out << settings_;
            out << periphery_;
            out << cloud_;
            out << analytics_;
            if (stats_.captures == 0)
                out << "  frame: no capture\n";
            else
                out << "  frame: " << stats_.frameWidth << "x" << stats_.frameHeight << ", " << stats_.cameras
                    << (stats_.cameras == 1 ? " camera, " : " cameras, ") << stats_.canvases
                    << (stats_.canvases == 1 ? " canvas, " : " canvases, ") << stats_.graphics << " graphics drawn, "
                    << stats_.captures << (stats_.captures == 1 ? " capture" : " captures") << "\n";
            out << "  log: " << errors_ << " errors (" << exceptions_ << " exceptions), " << warnings_ << " warnings\n";
            out << "  time: " << Engine::Invariant::FormatFixed(gameSeconds_, 1) << " s of game time in "
                << Engine::Invariant::FormatFixed(wall, 2) << " s\n";
        }
        return code;
    }

private:
    // The run's phases: the script, the folders, the process-wide clock and device, the game with
    // the script played, and what the summary reports of it.
    int Play(std::ostream& err, const std::string& executablePath) {
        SessionScript script;
        // A script the user named that cannot be read is a usage error, whereas the packaged one
        // read further down gives a setup error. Hence the exit code is passed in by the caller.
        if (!options_.scriptFile.empty())
            if (const auto code = ReadScript(options_.scriptFile, script, err, ExitCode::Usage)) return *code;
        // This configures Engine::Paths, which everything from here on relies on for the content
        // and data folders.
        if (const auto code = PrepareFolders(err, executablePath)) return *code;
        // The default session is packaged content, read once the content folder is known.
        if (options_.scriptFile.empty())
            if (const auto code = ReadScript(Engine::Paths::Join(Engine::Paths::AssetsFolder(), DefaultSessionFile),
                                             script, err, ExitCode::Setup))
                return *code;

        std::shared_ptr<Engine::SimulatedClockSource> simulated;
        if (!options_.realtime) {
            simulated = std::make_shared<Engine::SimulatedClockSource>();
            // Shifts the start of simulated time by the offset. There are ten million ticks in a
            // second, so an offset of 90 s adds 900,000,000 ticks.
            simulated->SetUtc(simulated->UtcNowTicks() + static_cast<Engine::Ticks>(options_.clockOffsetSeconds * 1e7));
        }
        // Null in a realtime run, where the source is not replaced. The test of simulated at the
        // end of the method keeps that null from being installed as a clock.
        const auto previousClock = simulated ? Engine::Clock::SetSource(simulated) : nullptr;
        // Done before any engine object or scene exists, so that random draws made while they are
        // built already follow the seed. Without the option the generator's state is left alone.
        if (options_.seed) Engine::Random::InitState(*options_.seed);
        const Engine::DeviceProfile previousDevice = Engine::SystemInfo::Profile();
        // The overrides go onto a copy of the current profile in the order given. The original is
        // kept untouched to be put back after the run.
        Engine::DeviceProfile device = previousDevice;
        for (const std::string& setting : options_.device) device.Set(setting);  // checked when parsed
        Engine::SystemInfo::SetProfile(device);

        const int code = PlayScript(script, err, simulated);

        // The runtime, the resources and the scene manager are locals of PlayScript and gone once
        // it has returned, so none of them is left to see the clock or the device change back.
        if (simulated) Engine::Clock::SetSource(previousClock);
        Engine::SystemInfo::SetProfile(previousDevice);
        return code;
    }

    // The script first (a bad one is reported before anything is touched): the exit code for a file
    // that cannot be read (`unreadable`) or a bad line (Usage), with the message on `err`.
    static std::optional<int> ReadScript(const std::string& path, SessionScript& script, std::ostream& err,
                                         ExitCode unreadable) {
        // An empty result means the caller goes on; a value is an exit code that Play returns at
        // once. The reason for a failed read arrives in this text.
        std::string error;
        // The size limit keeps a wrongly chosen huge file from being taken in whole.
        auto text = Engine::Files::ReadAllText(path, SessionScript::MaxBytes, &error);
        if (!text) {
            err << "isles: cannot read the session script " << path << ": " << error << "\n";
            return static_cast<int>(unreadable);
        }
        try {
            // The assignment happens only after Parse has returned, so a bad line leaves the
            // caller's script as it was.
            script = SessionScript::Parse(*text, path);
        } catch (const ScriptError& e) {
            err << "isles: " << e.what() << "\n";
            return static_cast<int>(ExitCode::Usage);
        }
        return std::nullopt;
    }

    // The data folder and the packaged content.
    std::optional<int> PrepareFolders(std::ostream& err, const std::string& executablePath) const {
        // Checked before the folder is set up. Otherwise a path that is too long would only show
        // later, when SQLite fails to open a slot.
        if (const std::string problem = DataFolderTooLong(options_.dataDir); !problem.empty()) {
            err << "isles: " << problem << "\n";
            return static_cast<int>(ExitCode::Setup);
        }
        if (!Engine::Paths::Configure(options_.dataDir, options_.contentDir, executablePath)) {
            err << "isles: cannot set up the data folder " << Engine::Paths::PersistentFolder() << "\n";
            return static_cast<int>(ExitCode::Setup);
        }
        const std::string assets = Engine::Paths::AssetsFolder();
        // This one file stands for the whole packaged content: when it is missing, the folder is
        // taken to be the wrong one or not built yet.
        if (!Engine::Files::Exists(Engine::Paths::Join(assets, "BalanceConfig.txt"))) {
            err << "isles: no packaged content in " << (assets.empty() ? std::string("(none found)") : assets)
                << " (build the game, or give --content-dir)\n";
            return static_cast<int>(ExitCode::Setup);
        }
        return std::nullopt;
    }

    // The engine, the platform stand-ins and the scenes for one run; the script played from the
    // first scene on; the results read while the game scene is still there.
    int PlayScript(const SessionScript& script, std::ostream& err,
                   const std::shared_ptr<Engine::SimulatedClockSource>& simulated) {
        const std::string assets = Engine::Paths::AssetsFolder();
        // Declared before the objects that are handed a reference to it. Locals are destroyed in
        // reverse order, so the scene manager and the templates go first and never hold a dead
        // runtime.
        Engine::Runtime runtime;
        Engine::Screen::SetResolution(options_.screenWidth, options_.screenHeight, Engine::Screen::FullScreen());
        // Simulated time moves on by the length of each frame when the frame ends, so it depends
        // on the frames played and not on the machine's speed. Sixty frames of 1/60 s advance it
        // by one second. The unscaled length is used, so slowing or pausing the game does not hold
        // up the clock.
        if (simulated)
            runtime.AddPhaseHandler(Engine::FramePhase::EndOfFrame,
                                    [&runtime, simulated] { simulated->Advance(runtime.Time().unscaledDeltaTime); });
        Engine::Resources resources;
        Engine::Templates templates(runtime);
        Engine::SceneManager scenes(runtime);
        // The stored preferences are opened before the first scene loads, so that game code finds
        // them from its first frame on.
        Engine::Prefs::OpenDeviceStore();
        Engine::PrefsAutoSave::Install();
        Engine::App::SetRunningAsGame(true);

        Platform::LanguageManager languages;
        languages.LoadFolder(Engine::Paths::Join(assets, "Localization"));
        // The code is empty when the machine's locale names no language, and it is passed on as it
        // is.
        languages.SetDeviceLanguageCode(DeviceLanguage());
        // Built with the start-up scene's own addresses, so the game code asks for what it
        // normally would, while the version list and the promo files come from the packaged Server
        // folder.
        auto server = std::make_shared<Platform::LocalGameServer>(Content::Scenes::StartUpSceneContent::TimeUrl,
                                                                  Content::Scenes::StartUpSceneContent::VersionListUrl,
                                                                  Engine::Paths::Join(assets, "Server/versions.json"));
        server->ServeFolder(Content::Scenes::StartUpSceneContent::PromoUrl,
                            Engine::Paths::Join(assets, "Server/Promo"));
        server->Install();
        auto storage = std::make_shared<Platform::LocalStorageServer>();  // the bundles' metadata
        storage->Install();
        // The platform sign-in answers each sign-in a second of game time after it is asked: as the
        // --account player, else with a failure.
        auto signIn = std::make_shared<Platform::ScriptedSignInBackend>();
        signIn->AnswerAfterDelay = !options_.account.empty();
        signIn->DisplayName = options_.account;
        // The former back-end is kept and put back at the end of this method, as is done for the
        // remote configuration and the saved games too.
        const auto previousSignIn = Platform::SignInPlatform::SetCurrent(signIn);
        // The pump is fed game time, so in a simulated run the answer falls on the same frame
        // however fast the machine is. The handler holds its own reference to the back-end.
        runtime.AddPhaseHandler(Engine::FramePhase::EndOfFrame,
                                [&runtime, signIn] { signIn->Pump(runtime.Time().time); });
        // The remote configuration is usable and its fetch activates the packaged values.
        auto remoteConfig = std::make_shared<Platform::ScriptedRemoteConfig>();
        remoteConfig->SetCheck(Platform::ScriptedRemoteConfig::Check::Available);
        // The values go in before the back-end becomes the current one, so game code cannot reach
        // it any earlier.
        LoadRemoteValues(*remoteConfig, Engine::Paths::Join(assets, RemoteValuesFile));
        const auto previousRemoteConfig = Platform::RemoteConfigPlatform::SetCurrent(remoteConfig);
        // The cloud's saved games are files in the cloud folder; their replies come a frame later.
        auto savedGames = std::make_shared<Platform::LocalSavedGames>(CloudFolder());
        const auto previousSavedGames = Platform::SavedGamesPlatform::SetCurrent(savedGames);
        runtime.AddPhaseHandler(Engine::FramePhase::EndOfFrame, [savedGames] { savedGames->Pump(); });
        // These figures are process-wide. Without the reset CloudSummary would add an earlier run
        // in the same process to this one.
        Packages::Cloud::CloudLoader::ResetStats();

        // The ads SDK back-end is present only with --ads sdk:...; its shows last 2 s of game time.
        const auto previousAds = Content::Scenes::AdsBannersSceneContent::InstallAds(options_.ads, runtime);
        // The store answers purchases as --store-answer says; its unconfirmed purchases live in the data
        // folder's path + "-store", so one cut off by a crash is delivered at the next start.
        const auto store = Content::Scenes::StoreSceneContent::InstallStore(options_.storeAnswer, StoreFolder());
        // The chat's server: the --chat-server one, else one on a free loopback port of this process, so
        // that a lone player's messages still come back through a socket.
        Platform::Chat::LocalChatServer chatServer;
        if (!options_.chatServer.empty()) {
            Platform::Chat::ChatClient::SetServerAddress(options_.chatServer);
        } else if (std::string why; chatServer.Start(0, &why)) {
            // Port 0 leaves the choice of a free port to the system, so the address can be asked
            // for only after Start has succeeded.
            Platform::Chat::ChatClient::SetServerAddress(chatServer.Address());
        } else {
            // A missing chat server does not stop the session; the game goes on and this warning
            // is what tells of it.
            Engine::Debug::LogWarning("[GameApp] no chat server: " + why);
        }

        // Has to come before the LoadScene call below, which fails for a scene that is not in the
        // build list.
        Content::Scenes::SceneFlowContent::Register(scenes, resources);
        // The developer canvas joins the game scene only on request: its panels are cheats.
        Engine::EventToken developerCanvas;
        // The listener captures the local scene manager by reference, so it is removed again
        // before this method ends.
        if (options_.developer)
            developerCanvas = scenes.SceneLoaded.Add([&scenes](Engine::Scene& scene, Engine::LoadSceneMode) {
                // Loading the developer scene raises SceneLoaded once more, but its name does not
                // match, so the listener does not set itself off. The second test prevents another
                // canvas if the game scene is loaded again while the first is still there.
                // Additive loading leaves the game scene in place.
                if (scene.Name() == Packages::SceneLoader::Scenes::GAME_SCENE &&
                    !scenes.IsLoaded(Packages::SceneLoader::Scenes::ADMIN_SCENE))
                    scenes.LoadScene(Packages::SceneLoader::Scenes::ADMIN_SCENE, Engine::LoadSceneMode::Additive);
            });
        // The reference load joins the game scene as its content once the player stands, once a run.
        bool referenceBuilt = false;
        if (options_.referenceScene)
            runtime.AddPhaseHandler(Engine::FramePhase::EndOfFrame, [&referenceBuilt] {
                // Tested at the end of each frame, because the player object comes into being some
                // time after the run has started. Once the content is built the handler stays
                // registered but returns at once.
                if (referenceBuilt || !Game::Player::PlayerObject::HasInstance()) return;
                // Set before building, so a build that throws is not tried again on the next
                // frame.
                referenceBuilt = true;
                Content::Scenes::ReferenceSceneBuilder::Build();
            });
        SessionRunner::Settings settings;
        settings.timeLimitSeconds = options_.timeLimitSeconds;
        settings.realtime = options_.realtime;
        settings.wallStart = wallStart_;
        SessionRunner runner(runtime, scenes, settings);
        // Set before the first scene is loaded, so a session that breaks during loading still gets
        // its summary.
        ran_ = true;
        SessionOutcome outcome;
        try {
            if (!scenes.LoadScene("FirstScene"))
                throw std::runtime_error("the scene FirstScene is not in the build list");
            // LoadScene only asks for the load. Without this step the runner would begin the
            // script with no scene present.
            runtime.Step(settings.frameDelta);  // the first scene loads at the end of this frame
            outcome = runner.Run(script);
        } catch (const std::exception& e) {
            // Catches what escapes from loading, game code and script alike. The session turns
            // into a crash outcome but still passes through the quitting, saving and putting back
            // below.
            Engine::Debug::LogException(e);
            outcome = {ExitCode::Crash, std::string("the game stopped on an error: ") + e.what()};
        }
        // The script may already have ended the game itself; the test keeps quitting from being
        // asked for twice. It comes before Collect so that a save that fails on quitting still
        // shows in the exit code.
        if (!runtime.QuitRequested()) runtime.Quit();
        // No frame follows: the uploads the last save asked for are committed now.
        if (savedGames->Flush() > 0) Engine::Debug::LogError("[Session] cloud replies still waiting at the end");
        // Written after quitting, so preferences changed on the way out are kept as well.
        Engine::Prefs::Save();
        if (!outcome.message.empty()) err << "isles: " << outcome.message << "\n";
        // Must stay ahead of the putting back below: the summaries read live singletons and the
        // services that are still installed.
        const int code = Collect(runner, static_cast<int>(outcome.code), err);
        // Taken after the flush, so the uploads committed there are in the figures, and before the
        // sign-in back-end is replaced.
        cloud_ = CloudSummary(signIn->IsAuthenticated());
        // From here on the process-wide installs made above are undone. They would otherwise
        // outlive this method and its local objects.
        scenes.SceneLoaded.Remove(developerCanvas);
        Platform::RemoteConfigPlatform::SetCurrent(previousRemoteConfig);
        Platform::Chat::ChatClient::SetServerAddress("");
        Platform::SavedGamesPlatform::SetCurrent(previousSavedGames);
        Content::Scenes::AdsBannersSceneContent::UninstallAds(previousAds);
        Content::Scenes::StoreSceneContent::UninstallStore(store);
        Platform::SignInPlatform::SetCurrent(previousSignIn);
        storage->Uninstall();
        server->Uninstall();
        return code;
    }

    // The packaged remote values (an object of key to text); a bad file or member is logged and left out.
    static void LoadRemoteValues(Platform::ScriptedRemoteConfig& remoteConfig, const std::string& path) {
        // The remote values are optional, so a missing file is passed over without a message.
        if (!Engine::Files::Exists(path)) return;
        std::string error;
        auto text = Engine::Files::ReadAllText(path, RemoteValuesMaxBytes, &error);
        if (text) remoteConfig.LoadRemoteValues(*text, &error);
        // Either step may have filled the text, so one line reports an unreadable file and a bad
        // member alike. Neither stops the run.
        if (!error.empty()) Engine::Debug::LogError("[Session] Remote values " + path + ": " + error);
    }

    // What the summary reports, read while the game scene is still there; the exit code, which saves
    // that failed on the way (autosaves, the save on quitting) set on a session that otherwise ran
    // through.
    int Collect(const SessionRunner& runner, int code, std::ostream& err) {
        // There may be no storage controller, or no inventory in it, if the run never got that
        // far. The limit then stays empty and the summary leaves it out.
        if (auto* storages = Game::Inventory::ItemStorageController::Instance())
            if (auto inventory = storages->GetStorage(Game::Inventory::ItemStorage::InventoryHandlerId))
                inventoryLimit_ = inventory->Limit();
        // Copied, because the runner is a local of PlayScript while Run prints these numbers after
        // it has returned.
        stats_ = runner.Statistics();
        entities_ = LiveEntities();
        settings_ = SettingsSummary();
        periphery_ = PeripherySummary();
        analytics_ = AnalyticsSummary();
        gameSeconds_ = runner.GameSeconds();
        // A failed save replaces only a code of 0. A session with code 0 and 2 failed saves ends
        // as SaveFailed, while a crash or a stopped script keeps its own code, which tells more.
        if (code == 0 && stats_.failedSaves > 0) {
            code = static_cast<int>(ExitCode::SaveFailed);
            err << "isles: " << stats_.failedSaves << (stats_.failedSaves == 1 ? " save" : " saves") << " failed ("
                << stats_.firstSaveProblem << ")\n";
        }
        // Asked for at the end, since the slot can be chosen during play. With no slot chosen
        // slotPath_ stays empty.
        slotId_ = SaveController::GlobalSaveId();
        if (slotId_ != SaveController::NoSaveId)
            slotPath_ = Engine::Paths::Join(Engine::Paths::PersistentFolder(),
                                            Game::DataBase::DataBaseManager::GetGameDataBaseName(slotId_));
        return code;
    }

    // The folder of the cloud copies: --cloud-dir, else the data folder's path + "-cloud" beside it.
    std::string CloudFolder() const {
        if (!options_.cloudDir.empty()) return options_.cloudDir;
        // Trailing slashes are cut so that the suffix names a neighbouring folder: "/tmp/isles/"
        // gives "/tmp/isles-cloud", where plain joining would give a folder "-cloud" inside the
        // data folder. The size test leaves a lone "/" as it is.
        std::string data = Engine::Paths::PersistentFolder();
        while (data.size() > 1 && data.back() == '/') data.pop_back();
        return data + "-cloud";
    }

    // The store's folder: the data folder's path + "-store" beside it.
    static std::string StoreFolder() {
        // Trimmed like the cloud folder, but no option moves it elsewhere. Unconfirmed purchases
        // therefore belong to one data folder and are not found from another.
        std::string data = Engine::Paths::PersistentFolder();
        while (data.size() > 1 && data.back() == '/') data.pop_back();
        return data + "-store";
    }

    // What reached the two analytics SDK stand-ins in this run.
    static std::string AnalyticsSummary() {
        // Both recorders have to be in place when Collect calls this, since their counts are read
        // straight away.
        const auto mobile = Platform::AnalyticsRecorder::Current();
        const auto engine = Platform::CustomAnalyticsRecorder::Current();
        return "  analytics: mobile " + std::to_string(mobile->TotalCount()) + " events, " +
               std::to_string(mobile->UserProperties().size()) + " user properties, " +
               std::to_string(mobile->DroppedCount()) + " dropped before connecting; engine " +
               std::to_string(engine->TotalCount()) + " custom events; Launched " +
               std::to_string(mobile->Count("Launched")) + "\n";
    }

    // What the cloud copies did in this run.
    static std::string CloudSummary(bool signedIn) {
        const auto& stats = Packages::Cloud::CloudLoader::Stats();
        // All three conditions are needed for the short line. A player who is signed out at the
        // end but had a copy fetched or uploaded earlier still gets the full figures.
        if (!signedIn && stats.fetched.empty() && stats.uploads == 0)
            return "  cloud: not signed in; nothing fetched or uploaded\n";
        std::string line = std::string("  cloud: ") + (signedIn ? "signed in" : "not signed in") + "; fetched " +
                           std::to_string(stats.fetched.size());
        std::string copies;
        // Two fetched copies of 2048 and 100 bytes named a and b come out as "a, 2048 bytes; b,
        // 100 bytes", which is then put in brackets after the number fetched.
        for (const auto& [name, bytes] : stats.fetched)
            copies += (copies.empty() ? "" : "; ") + name + ", " + std::to_string(bytes) + " bytes";
        if (!copies.empty()) line += " (" + copies + ")";
        line += ", restored " + std::to_string(stats.restored) + "; uploads " + std::to_string(stats.uploads);
        if (stats.uploads > 0)
            line += ", last " + stats.lastUploadName + " " + std::to_string(stats.lastUploadBytes) + " bytes";
        return line + "\n";
    }

    // The summary lines of the game scene's parts.
    static std::string PeripherySummary() {
        using namespace Content::Scenes;
        // The order of the operands fixes the order of the text, but C++ does not promise the
        // order in which the calls are made, so no Summary may count on another having run before
        // it. A new part of the game is reported by adding its call here.
        return DropSceneContent::Summary() + CraftSceneContent::Summary() + ExtractorSceneContent::Summary() +
               ItemToolsSceneContent::Summary() + RenderSceneContent::Summary() + AchievementSceneContent::Summary() +
               CombatSceneContent::Summary() + CharacterSceneContent::Summary() + WorldObjectsSceneContent::Summary() +
               BuildingSceneContent::Summary() + SurvivalSceneContent::Summary() + PlayerSceneContent::Summary() +
               InputSceneContent::Summary() + DeathSceneContent::Summary() + AttackSceneContent::Summary() +
               ContainersSceneContent::Summary() + BuildHubSceneContent::Summary() + BuildModeSceneContent::Summary() +
               BuildMenuSceneContent::Summary() + EquipScreenSceneContent::Summary() +
               TouchControlsSceneContent::Summary() + InteractionSceneContent::Summary() +
               IslandSceneContent::Summary() + QuestSceneContent::Summary() + CreatureSceneContent::Summary() +
               FarmSceneContent::Summary() + HelperSceneContent::Summary() + DoorBedSignSceneContent::Summary() +
               RemoteConfigSceneContent::Summary() + WorldLookSceneContent::Summary() + BoatMapSceneContent::Summary() +
               StatisticsSceneContent::Summary() + ShipWreckSceneContent::Summary() +
               AdsBannersSceneContent::Summary() + NewGameCutsceneSceneBuilder::Summary() +
               ChatSceneContent::Summary() + ShopSceneContent::Summary() + GameScreensSceneContent::Summary() +
               StoreSceneContent::Summary() + InventoryScreenContent::Summary() + CraftHudScreenContent::Summary() +
               LootboxLogContent::Summary() + DailyBonusSceneBuilder::Summary() + RewardsSceneContent::Summary() +
               OffersSceneContent::Summary() + ShopScreensContent::Summary() + RateUsSceneBuilder::Summary();
    }

    // A copy, so the session does not depend on how long the caller keeps the parsed options.
    Options options_;
    std::chrono::steady_clock::time_point wallStart_;
    // Tells Run whether there is anything to summarise; the fields below keep their initial values
    // until PlayScript and Collect fill them.
    bool ran_ = false;
    // Counted by a log listener, which any thread that logs may call.
    std::atomic<int> errors_{0}, exceptions_{0}, warnings_{0};
    SessionRunner::Stats stats_;
    int slotId_ = 0;
    std::size_t entities_ = 0;
    double gameSeconds_ = 0.0;
    std::string slotPath_;
    std::string settings_;
    std::string analytics_;  // the analytics SDK stand-ins' counts
    std::string periphery_;  // the game scene's lights, wind and achievements
    std::string cloud_;      // the cloud copies' line
    std::optional<int> inventoryLimit_;
};

}  // namespace

int Main(const std::vector<std::string>& args, const std::string& executablePath, std::ostream& out,
         std::ostream& err) {
    // The first statement, so that the time before main given in the summary does not take in the
    // parsing of the options.
    MarkMain();
    const auto wallStart = ProcessStart();
    const ParsedOptions parsed = ParseOptions(args);
    // Tested before help, so a help request next to a bad option is still reported as an error. In
    // both cases no Session is made, and no folder, clock or engine state is touched.
    if (!parsed.error.empty()) {
        err << "isles: " << parsed.error << "\n" << UsageText();
        return static_cast<int>(ExitCode::Usage);
    }
    // Help that was asked for is a success: the text goes to out with code 0, while after a wrong
    // option it goes to err.
    if (parsed.options.help) {
        out << UsageText();
        return 0;
    }
    // The temporary session lives until the end of this statement, so its fields are there for the
    // whole of Run, including the printing.
    return Session(parsed.options, wallStart).Run(out, err, executablePath);
}

}  // namespace AppHost
