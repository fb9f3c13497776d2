/*
 * Obtains the login configuration through two nested routines and announces it with a static
 * event. CallInitialize starts InitializeRoutine, which runs DownloadConfig again and again until
 * _loginConfig is filled. That optional is the only result passed between them: the download
 * callbacks fill or clear it, and the code after the download reads it to choose between saving
 * the local copy and loading it.
 */
#include "AssetsManagement/LoginManager.h"

#include "AssetsManagement/AssetBundles/AssetBundleManager.h"
#include "AssetsManagement/LoaderFiles.h"
#include "CodeLinked/ApplicationLoaders/ServerManager.h"
#include "CommonCode/Patterns/Base.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/serialization/JsonUtility.h"

namespace Patterns::Loaders {

bool LoginManager::ManifestInited() {
    return static_cast<bool>(AssetBundles::AssetBundleManager::AssetBundleManifestObject());
}
std::string LoginManager::FINAL_BUNDLES_PATH() {
    return CodeLinked::ApplicationLoaders::ServerManager::ApplicationSpecifiedPath() + LOGIN_FOLDER +
           DirectorySeparatorChar + LOGIN_VERSION + DirectorySeparatorChar;
}
std::string LoginManager::LocalConfigPath() { return Engine::Paths::PersistentFolder() + "/" + LOGIN_CONFIG; }

void LoginManager::CallInitialize() {
    Engine::Debug::Log("[BundleLoader] -> Initialize!", this);
    OnBundlesLoad.Raise(LOGIN_VERSION);
    // A call during a running initialization still raises OnBundlesLoad above but starts no second
    // routine.
    if (_initialize.IsRunning()) return;
    _initialize = Engine::StartRoutine(this, InitializeRoutine());
}

Engine::Routine LoginManager::InitializeRoutine() {
    // A configuration already held skips the download and goes straight to the event;
    // DisposeConfig beforehand forces a fresh load.
    while (!_loginConfig) {
        if (_initializeConfig.IsRunning()) {
            co_await Engine::NextFrame{};
            continue;
        }
        _initializeConfig = Engine::StartRoutine(this, DownloadConfig(FINAL_BUNDLES_PATH() + LOGIN_CONFIG));
        // Waiting on the routine resumes at the earliest in the next frame: one attempt per frame.
        co_await _initializeConfig;
    }
    // Cleared before the event, so a listener that calls CallInitialize again gets past its
    // IsRunning check.
    _initialize = {};
    // The loop ends only with a configuration, so listeners receive true; failed attempts raise
    // nothing.
    OnLoginManagerInitialized.Raise(_loginConfig.has_value());
}

// The path is taken by value because the coroutine outlives the caller's temporary string.
Engine::Routine LoginManager::DownloadConfig(std::string finalPath) {
    auto progress = [this](float p) { View([p](auto& v) { v.UpdateProgress(p); }); };
    auto error = [this](const std::string& e) {
        View([&e](auto& v) { v.SetErrorMessage(e); });
        Engine::Debug::LogError("[BulanceLoader] -> LoadingConfigError: " + e, this);
        _loginConfig.reset();
    };
    auto data = [this](const std::string& text) {
        auto r = Engine::JsonUtility::FromJson<LoginData>(text);
        // Empty text is refused even if the parser accepts it, so it cannot replace the
        // configuration with defaults.
        if (r.Ok() && !text.empty()) {
            _loginConfig = r.TakeValue();
            return;
        }
        _loginConfig.reset();
        if (text.empty())
            Engine::Debug::LogError("[BundlesLoader] -> Data Lost!", this);
        else
            Engine::Debug::LogError("[BundlesLoader] -> Data damaged! \n" + text, this);
    };
    co_await Base::WrappedWWWLoad(finalPath, progress, error, data);

    if (_loginConfig) {
        std::string writeError;
        if (!LoaderFiles::WriteText(LocalConfigPath(), Engine::JsonUtility::ToJson(*_loginConfig), &writeError))
            Engine::Debug::LogError(
                "[LoginManager] -> Cannot write the local config " + LocalConfigPath() + ": " + writeError, this);
    } else {
        // A missing or unparsable local copy leaves _loginConfig empty, which makes
        // InitializeRoutine try the download again.
        if (auto local = LoaderFiles::ReadText(LocalConfigPath())) {
            auto r = Engine::JsonUtility::FromJson<LoginData>(*local);
            if (r.Ok()) _loginConfig = r.TakeValue();
        }
        if (!_loginConfig) {
            View([](auto& v) { v.SetMessage("Cant Load Config."); });
            Engine::Debug::LogError("[BundlesLoader] -> Cant Load Config! ", this);
        }
    }
    _initializeConfig = {};
}

void LoginManager::CreateConfig() {
    const std::string path = LocalConfigPath();
    Engine::Files::Delete(path);
    // Without a loaded configuration the defaults are written, with version 0.
    LoginData data = _loginConfig.value_or(LoginData{});
    std::string error;
    if (!LoaderFiles::WriteText(path, Engine::JsonUtility::ToJson(data), &error))
        Engine::Debug::LogError("[LoginManager] -> Cannot write " + path + ": " + error, this);
    Engine::Debug::Log(path, this);
}

}  // namespace Patterns::Loaders
