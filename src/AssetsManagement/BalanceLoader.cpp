/*
 * Brings the balance configuration and the files it lists onto the device during start-up.
 * Initialize runs one routine with two gates in order: WaitForConfig fills _balanceConfig from a
 * packaged text, the server or the local copy, then WaitForBalance checks or stores the listed
 * files. Both wait RetryDelay and try again until they succeed, so OnBalanceLoaded is raised only
 * after both have returned. written_ carries the success of single files from StoreFile back to
 * WaitForBalance and from one pass to the next.
 */
#include "AssetsManagement/BalanceLoader.h"

#include "AssetsManagement/LoaderFiles.h"
#include "CodeLinked/ApplicationLoaders/ServerManager.h"
#include "CommonCode/Patterns/Base.h"
#include "Game/Core/DataBase/DatabaseConstants.h"
#include "Game/Core/DataBase/DesignTables.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/sql/DatabaseCheck.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/serialization/JsonUtility.h"
#include "engine/web/Download.h"

namespace Patterns::Loaders {

namespace {
// Cuts at the last dot only: "BalanceUltimate.db" gives "BalanceUltimate" and "a.b.db" gives
// "a.b". A name whose only dot comes first is returned whole, so the result is not empty for it.
std::string WithoutExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// The result is appended to the error text on screen, so it starts with a line break even when
// there is no hint to give.
std::string UpdateHint(const std::string& error) {
    return error.find("403 Forbidden") != std::string::npos ? "\nTry to update from Google Play" : "\n";
}

bool IsDatabase(const std::string& name) {
    const std::string ext = Game::DataBase::DatabaseConstants::DB_EXT;
    // The name must be longer than the extension, so the bare extension does not count as a
    // database. The length test also keeps the subtraction from wrapping around.
    return name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
}

// The design database must hold the tables the game reads; any other database only has to be sound.
Engine::Sql::DatabaseCheckResult CheckCopy(const std::string& path, const std::string& name) {
    if (name != Game::DataBase::DatabaseConstants::BalanceName()) return Engine::Sql::DatabaseCheck::Inspect(path, {});
    return Engine::Sql::DatabaseCheck::Inspect(path, Game::DataBase::DesignTables::Mappings(), true);
}
}  // namespace

int BalanceLoader::CachedVersion() { return Game::Constants::BalanceVersion::Cached(); }
void BalanceLoader::SetCachedVersion(int version) { Game::Constants::BalanceVersion::SetCached(version); }
// Callers append the file name directly, so a separator has to come from the end of this string.
std::string BalanceLoader::FINAL_BALANCE_PATH() {
    return CodeLinked::ApplicationLoaders::ServerManager::ApplicationSpecifiedPath();
}
std::string BalanceLoader::LocalConfigPath() { return Engine::Paths::PersistentFolder() + "/" + CONFIG; }

bool BalanceLoader::CreateConfig() {
    BalanceConfig config;
    config.version = 1;
    // The sample goes through the same BalanceConfig type as the live configuration, so its JSON
    // has the fields ParseConfig reads.
    config.BalanceFiles = {"BalanceUltimate.db"};
    return LoaderFiles::WriteConfigFile(Engine::Paths::PersistentFolder() + "/" + TestConfigName,
                                        Engine::JsonUtility::ToJson(config));
}

// The strings are taken by value because the routine is suspended between frames and must own
// them. Failures are only logged; the caller gets no result.
Engine::Routine BalanceLoader::DownloadProjectProperties(std::string finalUrl, std::string savePath,
                                                         std::string saveName) {
    std::string reason;
    // Checked before anything is downloaded, because saveName is joined to savePath below and must
    // not lead out of that folder.
    if (!LoaderFiles::IsPlainFileName(saveName, &reason)) {
        Engine::Debug::LogError("[BalanceLoader] ERROR " + finalUrl + " refused file name \"" + saveName +
                                "\": " + reason);
        co_return;
    }
    Engine::Debug::Log("[BalanceLoader] Download " + finalUrl + " started");
    auto download = Engine::Download::Start(finalUrl);
    while (!download->IsDone()) co_await Engine::NextFrame{};
    if (!download->Error().empty()) {
        Engine::Debug::LogError("[BalanceLoader] ERROR " + finalUrl + " " + download->Error());
        co_return;
    }
    std::string error;
    if (!LoaderFiles::WriteBytes(Engine::Paths::Join(savePath, saveName), download->Bytes(), &error)) {
        Engine::Debug::LogError("[BalanceLoader] ERROR " + finalUrl + " " + error);
        co_return;
    }
    Engine::Debug::Log("[BalanceLoader] Download " + finalUrl + " finished");
}

void BalanceLoader::Initialize() {
    if (_initialize.IsRunning()) return;  // one run at a time: a second call joins the running one
    _initialize = Engine::StartRoutine(this, InitializeRoutine());
}

Engine::Routine BalanceLoader::InitializeRoutine() {
    // WaitForConfig loops only while there is no configuration, so an earlier one has to be
    // dropped for this run to fetch it anew.
    _balanceConfig.reset();
    View([](auto& v) {
        v.SetTitle("Checking internet connection.");
        v.SetMessage("");
    });
    OnBalanceLoad.Raise(BALANCE_VERSION);
    co_await WaitForConfig();
    // Must follow WaitForConfig: without a configuration it returns at once and stores nothing.
    co_await WaitForBalance();
    View([](auto& v) {
        v.SetTitle("Data Received!");
        v.SetActive(false);
    });
    OnBalanceLoaded.Raise(true);
    repeats_.Flush();
    _initialize = {};
}

void BalanceLoader::LogException(const std::string& text) { repeats_.Write(Engine::LogLevel::Exception, text, this); }

// Reads the same log that LogException and the download helpers write to.
std::string BalanceLoader::Problem() const { return repeats_.Last(); }

Engine::Routine BalanceLoader::WaitForConfig() {
    while (!_balanceConfig) {
        // A packaged configuration takes precedence: while one is assigned, the server is not
        // asked.
        if (DefaultBalanceConfig) {
            ProcessConfig(ParseConfig(DefaultBalanceConfig->Text(), true));
        } else if (!_initializeConfig.IsRunning()) {
            _initializeConfig = Engine::StartRoutine(this, DownloadConfig(FINAL_BALANCE_PATH() + CONFIG));
            co_await _initializeConfig;
        }
        // The delay follows a successful attempt too, as the loop tests _balanceConfig only after
        // it.
        co_await Engine::WaitSeconds{RetryDelay};
    }
}

// Returns no value for text that cannot be parsed. The log entry tells empty text (lost) from text
// with wrong content (damaged) and quotes the latter.
std::optional<BalanceConfig> BalanceLoader::ParseConfig(const std::string& text, bool logFailure) {
    auto r = Engine::JsonUtility::FromJson<BalanceConfig>(text);
    if (r.Ok()) return r.TakeValue();
    if (logFailure) {
        if (text.empty())
            LogException("[BalanceLoader] -> Data Lost!" + r.Error());
        else
            LogException("[BalanceLoader] -> Data damaged! \n" + text + r.Error());
    }
    return std::nullopt;
}

Engine::Routine BalanceLoader::DownloadConfig(std::string finalPath) {
    View([](auto& v) {
        v.SetActive(true);
        v.SetTitle("Waiting for config data...");
    });
    auto progress = [this](float p) { View([p](auto& v) { v.UpdateProgress(p); }); };
    auto error = [this](const std::string& e) {
        View([](auto& v) { v.SetActive(true); });
        LogException("[BalanceLoader] -> Load Error! \n" + e);
        View([&e](auto& v) { v.SetErrorMessage("ERROR CODE: BA11 " + e + UpdateHint(e)); });
    };
    // Unreadable server text leaves _balanceConfig empty, so it ends in the same fallback to the
    // local copy as a failed download.
    auto data = [this](const std::string& text) { ProcessConfig(ParseConfig(text, true)); };
    co_await Base::WrappedWWWLoad(finalPath, progress, error, data, &repeats_);

    if (!_balanceConfig) {
        // The last configuration saved by ProcessConfig serves when the server gives none. It is
        // parsed directly and not passed to ProcessConfig, which would only write the same file
        // again.
        if (auto local = LoaderFiles::ReadText(LocalConfigPath())) _balanceConfig = ParseConfig(*local, true);
        if (!_balanceConfig) {
            View([](auto& v) { v.SetTitle("Config not received!"); });
            LogException("[BalanceLoader] -> Balance Config Not Found! Path : " + finalPath);
        }
    }
    _initializeConfig = {};
}

void BalanceLoader::ProcessConfig(std::optional<BalanceConfig> config) {
    _balanceConfig = std::move(config);
    // An unreadable configuration stops here, so the last good local copy is not overwritten.
    if (!_balanceConfig) return;
    // The local copy keeps the JSON text byte for byte (UTF-8).
    std::string error;
    // A failed write is only logged: this run goes on with the configuration in memory.
    if (!LoaderFiles::WriteText(LocalConfigPath(), Engine::JsonUtility::ToJson(*_balanceConfig), &error))
        Engine::Debug::LogError("[BalanceLoader] -> Cannot write the local config " + LocalConfigPath() + ": " + error,
                                this);
}

// DefaultBalanceFile must be set; WaitForBalance tests it before the call. On false the caller
// marks the pass incomplete and tries again after the delay.
bool BalanceLoader::WritePackaged(const std::string& path) {
    std::string error;
    if (LoaderFiles::WriteBytes(path, DefaultBalanceFile->Bytes(), &error)) return true;
    View([&error](auto& v) { v.SetMessage("Error : " + error); });
    repeats_.Write(Engine::LogLevel::Error, "[BalanceLoader] -> Cannot write " + path + ": " + error, this);
    return false;
}

Engine::Routine BalanceLoader::WaitForBalance() {
    if (!_balanceConfig) co_return;
    // Files stored in this run are remembered across passes: if the first of two files succeeds
    // and the second fails, the next pass handles only the second.
    written_.clear();
    for (;;) {
        // A new version stores every listed file; the recorded one only database copies that are
        // missing or damaged.
        const bool updated = IsUpdated();
        // A copy, because `name` refers into it across the co_await below and must stay valid
        // whatever happens to _balanceConfig meanwhile.
        const auto files = _balanceConfig->BalanceFiles;
        bool complete = true;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string& name = files[i];
            // An empty name is skipped without clearing `complete`, so it cannot hold up the
            // start-up.
            if (name.empty()) {
                if (!updated) LogException("[BalanceLoader] -> Incredible strange thing. Balance data.");
                continue;
            }
            auto path = LoaderFiles::PersistentPath("BalanceLoader", name);
            if (!path) continue;  // refused and logged; retrying cannot make it safe
            // CopyIsSound runs only when the version is unchanged; for a new version even a sound
            // copy is replaced.
            if (written_.count(name) || (updated && CopyIsSound(*path, name))) continue;
            const std::string stem = WithoutExtension(name);
            Engine::Debug::Log(stem + "  " + (DefaultBalanceFile ? DefaultBalanceFile->Name() : std::string{}), this);
            // The packaged file is matched by name without extension: "BalanceUltimate.db" uses a
            // packaged "BalanceUltimate". A match is written from the package and not downloaded.
            if (DefaultBalanceFile && stem == DefaultBalanceFile->Name()) {
                if (WritePackaged(*path) && Verified(*path, name))
                    written_.insert(name);
                else
                    complete = false;
                continue;
            }
            co_await StoreFile(i, name);
            // StoreFile returns no result, so its success is read from written_.
            if (!written_.count(name)) complete = false;
        }
        if (complete) {
            // Recorded only when a pass is complete; a start-up that stops halfway leaves the
            // earlier number in place.
            if (!updated) SetCachedVersion(_balanceConfig->version);
            break;
        }
        co_await Engine::WaitSeconds{RetryDelay};
    }
}

bool BalanceLoader::CopyIsSound(const std::string& path, const std::string& name) {
    // Only databases are inspected; other files pass here without a look at the disk.
    if (!IsDatabase(name)) return true;
    const auto check = CheckCopy(path, name);
    switch (check.state) {
        case Engine::Sql::DatabaseCheckResult::State::Sound:
        case Engine::Sql::DatabaseCheckResult::State::Missing:  // the database manager copies the package on first use
            return true;
        case Engine::Sql::DatabaseCheckResult::State::Unreadable:
            Engine::Debug::LogError(
                "[BalanceLoader] -> Cannot read " + path + " (" + check.reason + "); it is written again", this);
            // Not set aside, unlike a damaged copy: its content could not be judged. The false
            // result makes WaitForBalance store the file again.
            return false;
        case Engine::Sql::DatabaseCheckResult::State::Damaged: break;
    }
    std::string error;
    // SQLite would take a rollback journal left beside a replaced database as belonging to the new
    // file, so the journal is named along with it.
    if (auto aside = Engine::Files::SetAside(path, {"-journal"}, &error))
        Engine::Debug::LogError("[BalanceLoader] -> The design data " + path + " is damaged (" + check.reason +
                                    "); set aside as " + *aside + " and written again",
                                this);
    else
        Engine::Debug::LogError("[BalanceLoader] -> The design data " + path + " is damaged (" + check.reason +
                                    ") and could not be set aside (" + error + "); it is written again",
                                this);
    return false;
}

// Checks a database just written, from the package or by StoreFile. It is stricter than
// CopyIsSound: a missing file fails here, since the write should have produced it.
bool BalanceLoader::Verified(const std::string& path, const std::string& name) {
    if (!IsDatabase(name)) return true;
    const auto check = CheckCopy(path, name);
    if (check.state == Engine::Sql::DatabaseCheckResult::State::Sound) return true;
    // The package itself is damaged: its copy must not reach the game, and nothing can be retried
    // into shape, so the start-up waits at this gate and says why.
    Engine::Files::Delete(path);
    const std::string why = "The packaged design data " + name + " is damaged (" + check.reason + ")";
    repeats_.Write(Engine::LogLevel::Error, "[BalanceLoader] -> " + why + "; the start-up cannot go on", this);
    View([&why](auto& v) { v.SetErrorMessage("ERROR CODE: BA11 " + why); });
    return false;
}

Engine::Routine BalanceLoader::StoreFile(std::size_t index, std::string name) {
    const float count = static_cast<float>(_balanceConfig->BalanceFiles.size());
    auto progress = [this, index, count](float p) {
        View([&](auto& v) { v.UpdateProgress(static_cast<float>(index) / count + p); });
    };
    // Each callback holds its own copy of the name. After an error the name is not added to
    // written_, which is what makes WaitForBalance try the file again.
    auto error = [this, name](const std::string& e) {
        View([&e](auto& v) { v.SetErrorMessage(e); });
        LogException("[BalanceLoader] -> Loading Error: " + name + " Error: " + e);
    };
    auto data = [this, name](const Engine::Bytes& bytes) {
        Engine::Debug::Log("[BalanceLoader] -> Loaded: " + name, this);
        auto path = LoaderFiles::PersistentPath("BalanceLoader", name);
        std::string writeError;
        if (path && LoaderFiles::WriteBytes(*path, bytes, &writeError)) {
            // A completed write is not enough: the name counts as stored only once the file on
            // disk has passed Verified.
            if (Verified(*path, name)) written_.insert(name);
        } else if (path) {
            View([&writeError](auto& v) { v.SetMessage("Error : " + writeError); });
            repeats_.Write(Engine::LogLevel::Error, "[BalanceLoader] -> Cannot write " + *path + ": " + writeError,
                           this);
        }
    };
    co_await Base::WWWLoad(FINAL_BALANCE_PATH() + name, progress, error, data, &repeats_);
}

}  // namespace Patterns::Loaders
