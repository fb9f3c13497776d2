#pragma once
// The design-data loader, a start-up operation: obtains BalanceConfig (a packaged configuration, else
// the content base's "BalanceConfig.txt", else the local copy), keeps the local copy, and when the
// configuration's version differs from the recorded one stores every listed file in the persistent
// data folder. Never gives up: each failed attempt is retried after 3 seconds.
//
// The version is recorded only once every listed file has been written in full, so a failed or
// partial copy is tried again (at the next attempt, and at the next start).
//
// Database copies (".db") are checked after writing and at every start (engine/sql/DatabaseCheck.h;
// the design database also against Game::DataBase::DesignTables): a damaged copy is set aside and
// written again from the package; a copy of a damaged package is removed and the loader never finishes, so the
// start-up waits at the design-data gate with the reason on the view and in Problem(). Errors that
// each retry repeats are logged once and counted (Engine::RepeatedLog).
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "AssetsManagement/BalanceConfig.h"
#include "AssetsManagement/UI/UpdateDataUIController.h"
#include "Architecture/Common/InitOperation.h"
#include "Game/Constants/BalanceVersion.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/log/RepeatedLog.h"
#include "engine/resources/TextAsset.h"
#include "engine/routines/Routine.h"

namespace Patterns::Loaders {

class BalanceLoader : public CodeLinked::ApplicationLoaders::InitOperation {
public:
    static constexpr const char* BALANCE_VERSION = "11";
    static constexpr const char* CONFIG = "BalanceConfig.txt";
    static constexpr const char* DOWNLOADED_CONFIG_VERSION_KEY = Game::Constants::BalanceVersion::PrefsKey;
    static constexpr float RetryDelay = 3.0f;

    // Set in the scene.
    Engine::Ref<UI::UpdateDataUIController> _uiController;
    // "Prefer local config to remote": used in place of the content base when present.
    std::shared_ptr<Engine::TextAsset> DefaultBalanceConfig;
    // A packaged design database: a listed file whose name without extension equals this asset's
    // name is written from it.
    std::shared_ptr<Engine::TextAsset> DefaultBalanceFile;

    static inline Engine::Event<const std::string&> OnBalanceLoad;
    static inline Engine::Event<bool> OnBalanceLoaded;

    bool IsDone() const override { return _balanceConfig.has_value() && !_initialize.IsRunning(); }
    void Initialize() override;
    std::string Problem() const override;

    static int CachedVersion();
    static void SetCachedVersion(int version);
    static std::string FINAL_BALANCE_PATH();
    bool Connected() const { return _balanceConfig.has_value(); }
    bool IsUpdated() const { return _balanceConfig && _balanceConfig->version == CachedVersion(); }
    const std::optional<BalanceConfig>& Config() const { return _balanceConfig; }

    // persistent folder + "/BalanceConfig.txt"
    static std::string LocalConfigPath();

    // Development tools; nothing in the game calls them.
    // Writes the configuration {version 1, "BalanceUltimate.db"} to persistent folder +
    // "/ContentManagerConfigTEST.txt", replacing an older file, and logs the path. False when it
    // could not be written.
    static bool CreateConfig();
    // Downloads finalUrl and writes its bytes to savePath + "/" + saveName (a plain file name),
    // replacing the file; logs "[BalanceLoader] Download <url> started", then "... finished" or the
    // error "[BalanceLoader] ERROR <url> <error>". Run it as a routine on any host.
    static Engine::Routine DownloadProjectProperties(std::string finalUrl, std::string savePath, std::string saveName);
    static constexpr const char* TestConfigName = "ContentManagerConfigTEST.txt";

private:
    Engine::Routine InitializeRoutine();
    Engine::Routine WaitForConfig();
    Engine::Routine DownloadConfig(std::string finalPath);
    Engine::Routine WaitForBalance();
    Engine::Routine StoreFile(std::size_t index, std::string name);
    void ProcessConfig(std::optional<BalanceConfig> config);
    std::optional<BalanceConfig> ParseConfig(const std::string& text, bool logFailure);
    bool WritePackaged(const std::string& path);
    // A listed file already in the data folder that may be kept: not a database, or a sound one.
    bool CopyIsSound(const std::string& path, const std::string& name);
    // A file just written is fit to use; a damaged database copy is removed and reported.
    bool Verified(const std::string& path, const std::string& name);
    void LogException(const std::string& text);
    template <class F>
    void View(F&& f) {
        if (_uiController) f(*_uiController);
    }

    std::optional<BalanceConfig> _balanceConfig;
    Engine::RoutineHandle _initialize;
    Engine::RoutineHandle _initializeConfig;
    std::set<std::string> written_;  // files of this configuration stored in this run
    Engine::RepeatedLog repeats_;
};

}  // namespace Patterns::Loaders
