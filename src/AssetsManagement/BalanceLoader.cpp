#include "AssetsManagement/BalanceLoader.h"

#include "AssetsManagement/LoaderFiles.h"
#include "CodeLinked/ApplicationLoaders/ServerManager.h"
#include "CommonCode/Patterns/Base.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/serialization/JsonUtility.h"
#include "engine/web/Download.h"

namespace Patterns::Loaders {

namespace {
void LogException(const std::string& text, const Engine::Object* context) {
    Engine::Debug::Write(Engine::LogLevel::Exception, text, context);
}

std::string WithoutExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string UpdateHint(const std::string& error) {
    return error.find("403 Forbidden") != std::string::npos ? "\nTry to update from Google Play" : "\n";
}
}  // namespace

int BalanceLoader::CachedVersion() { return Engine::Prefs::GetInt(DOWNLOADED_CONFIG_VERSION_KEY, -1); }
void BalanceLoader::SetCachedVersion(int version) { Engine::Prefs::SetInt(DOWNLOADED_CONFIG_VERSION_KEY, version); }
std::string BalanceLoader::FINAL_BALANCE_PATH() {
    return CodeLinked::ApplicationLoaders::ServerManager::ApplicationSpecifiedPath();
}
std::string BalanceLoader::LocalConfigPath() { return Engine::Paths::PersistentFolder() + "/" + CONFIG; }

bool BalanceLoader::CreateConfig() {
    BalanceConfig config;
    config.version = 1;
    config.BalanceFiles = {"BalanceUltimate.db"};
    return LoaderFiles::WriteConfigFile(Engine::Paths::PersistentFolder() + "/" + TestConfigName,
                                        Engine::JsonUtility::ToJson(config));
}

Engine::Routine BalanceLoader::DownloadProjectProperties(std::string finalUrl, std::string savePath,
                                                         std::string saveName) {
    std::string reason;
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
    _balanceConfig.reset();
    View([](auto& v) {
        v.SetTitle("Checking internet connection.");
        v.SetMessage("");
    });
    OnBalanceLoad.Raise(BALANCE_VERSION);
    co_await WaitForConfig();
    co_await WaitForBalance();
    View([](auto& v) {
        v.SetTitle("Data Received!");
        v.SetActive(false);
    });
    OnBalanceLoaded.Raise(true);
    _initialize = {};
}

Engine::Routine BalanceLoader::WaitForConfig() {
    while (!_balanceConfig) {
        if (DefaultBalanceConfig) {
            ProcessConfig(ParseConfig(DefaultBalanceConfig->Text(), true));
        } else if (!_initializeConfig.IsRunning()) {
            _initializeConfig = Engine::StartRoutine(this, DownloadConfig(FINAL_BALANCE_PATH() + CONFIG));
            co_await _initializeConfig;
        }
        co_await Engine::WaitSeconds{RetryDelay};
    }
}

std::optional<BalanceConfig> BalanceLoader::ParseConfig(const std::string& text, bool logFailure) {
    auto r = Engine::JsonUtility::FromJson<BalanceConfig>(text);
    if (r.Ok()) return r.TakeValue();
    if (logFailure) {
        if (text.empty())
            LogException("[BalanceLoader] -> Data Lost!" + r.Error(), this);
        else
            LogException("[BalanceLoader] -> Data damaged! \n" + text + r.Error(), this);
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
        LogException("[BalanceLoader] -> Load Error! \n" + e, this);
        View([&e](auto& v) { v.SetErrorMessage("ERROR CODE: BA11 " + e + UpdateHint(e)); });
    };
    auto data = [this](const std::string& text) { ProcessConfig(ParseConfig(text, true)); };
    co_await Base::WrappedWWWLoad(finalPath, progress, error, data);

    if (!_balanceConfig) {
        if (auto local = LoaderFiles::ReadText(LocalConfigPath())) _balanceConfig = ParseConfig(*local, true);
        if (!_balanceConfig) {
            View([](auto& v) { v.SetTitle("Config not received!"); });
            LogException("[BalanceLoader] -> Balance Config Not Found! Path : " + finalPath, this);
        }
    }
    _initializeConfig = {};
}

void BalanceLoader::ProcessConfig(std::optional<BalanceConfig> config) {
    _balanceConfig = std::move(config);
    if (!_balanceConfig) return;
    // The local copy keeps the JSON text byte for byte (UTF-8).
    std::string error;
    if (!LoaderFiles::WriteText(LocalConfigPath(), Engine::JsonUtility::ToJson(*_balanceConfig), &error))
        Engine::Debug::LogError("[BalanceLoader] -> Cannot write the local config " + LocalConfigPath() + ": " + error,
                                this);
}

bool BalanceLoader::WritePackaged(const std::string& path) {
    std::string error;
    if (LoaderFiles::WriteBytes(path, DefaultBalanceFile->Bytes(), &error)) return true;
    View([&error](auto& v) { v.SetMessage("Error : " + error); });
    Engine::Debug::LogError("[BalanceLoader] -> Cannot write " + path + ": " + error, this);
    return false;
}

Engine::Routine BalanceLoader::WaitForBalance() {
    if (!_balanceConfig) co_return;
    written_.clear();
    while (!IsUpdated()) {
        const auto files = _balanceConfig->BalanceFiles;
        bool complete = true;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string& name = files[i];
            if (name.empty()) {
                LogException("[BalanceLoader] -> Incredible strange thing. Balance data.", this);
                continue;
            }
            auto path = LoaderFiles::PersistentPath("BalanceLoader", name);
            if (!path) continue;  // refused and logged; retrying cannot make it safe
            if (written_.count(name)) continue;
            const std::string stem = WithoutExtension(name);
            Engine::Debug::Log(stem + "  " + (DefaultBalanceFile ? DefaultBalanceFile->Name() : std::string{}), this);
            if (DefaultBalanceFile && stem == DefaultBalanceFile->Name()) {
                if (WritePackaged(*path))
                    written_.insert(name);
                else
                    complete = false;
                continue;
            }
            co_await StoreFile(i, name);
            if (!written_.count(name)) complete = false;
        }
        if (complete) {
            SetCachedVersion(_balanceConfig->version);
            break;
        }
        co_await Engine::WaitSeconds{RetryDelay};
    }
}

Engine::Routine BalanceLoader::StoreFile(std::size_t index, std::string name) {
    const float count = static_cast<float>(_balanceConfig->BalanceFiles.size());
    auto progress = [this, index, count](float p) {
        View([&](auto& v) { v.UpdateProgress(static_cast<float>(index) / count + p); });
    };
    auto error = [this, name](const std::string& e) {
        View([&e](auto& v) { v.SetErrorMessage(e); });
        LogException("[BalanceLoader] -> Loading Error: " + name + " Error: " + e, this);
    };
    auto data = [this, name](const Engine::Bytes& bytes) {
        Engine::Debug::Log("[BalanceLoader] -> Loaded: " + name, this);
        auto path = LoaderFiles::PersistentPath("BalanceLoader", name);
        std::string writeError;
        if (path && LoaderFiles::WriteBytes(*path, bytes, &writeError)) {
            written_.insert(name);
        } else if (path) {
            View([&writeError](auto& v) { v.SetMessage("Error : " + writeError); });
            Engine::Debug::LogError("[BalanceLoader] -> Cannot write " + *path + ": " + writeError, this);
        }
    };
    co_await Base::WWWLoad(FINAL_BALANCE_PATH() + name, progress, error, data);
}

}  // namespace Patterns::Loaders
