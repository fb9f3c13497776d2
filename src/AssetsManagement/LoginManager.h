#pragma once
// The login-configuration loader: obtains LoginData from "Login/1/" of the content base, keeps a
// local copy, falls back to it when the download fails, and announces the result. Nothing in the
// start-up sequence starts it.
#include <optional>
#include <string>

#include "AssetsManagement/LoginData.h"
#include "AssetsManagement/UI/UpdateDataUIController.h"
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

namespace Patterns::Loaders {

class LoginManager : public Patterns::Portable::Singletons::SingletonMono<LoginManager> {
public:
    static constexpr const char* LOGIN_FOLDER = "Login";
    static constexpr const char* LOGIN_VERSION = "1";
    static constexpr const char* LOGIN_CONFIG = "LoginConfig.txt";
    static constexpr const char* DirectorySeparatorChar = "/";

    // Set in the scene.
    Engine::Ref<UI::UpdateDataUIController> _uiController;

    static inline Engine::Event<const std::string&> OnBundlesLoad;
    static inline Engine::Event<bool> OnLoginManagerInitialized;

    void CallInitialize();
    void DisposeConfig() { _loginConfig.reset(); }
    // Writes the current configuration to the local copy (a development aid).
    void CreateConfig();

    int BundlesConfigVersion() const { return _loginConfig ? _loginConfig->version : 0; }
    bool Connected() const { return _loginConfig.has_value(); }
    static bool ManifestInited();
    static std::string FINAL_BUNDLES_PATH();
    bool IsUpdateRequared() const { return false; }
    static std::string LocalConfigPath();
    const std::optional<LoginData>& Config() const { return _loginConfig; }

private:
    Engine::Routine InitializeRoutine();
    Engine::Routine DownloadConfig(std::string finalPath);
    template <class F>
    void View(F&& f) {
        if (_uiController) f(*_uiController);
    }

    std::optional<LoginData> _loginConfig;
    Engine::RoutineHandle _initialize;
    Engine::RoutineHandle _initializeConfig;
};

}  // namespace Patterns::Loaders
