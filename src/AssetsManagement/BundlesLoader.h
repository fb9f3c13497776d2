#pragma once
// The content-bundle loader: obtains BundlesConfig from "Bundles/19/" of the content base (else the
// local copy), loads the bundle manifest, and when the configuration's version differs from the
// recorded one requests the base bundles through the bundle manager. Done once a configuration and
// the manifest are present and the bundle manager has nothing pending and no error.
//
// The version is recorded when every requested bundle has arrived (never before), so a failed base
// bundle is requested again at the next start.
#include <optional>
#include <string>
#include <vector>

#include "AssetsManagement/BundlesConfig.h"
#include "AssetsManagement/UI/UpdateDataUIController.h"
#include "Architecture/Common/IOperation.h"
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/log/RepeatedLog.h"
#include "engine/routines/Routine.h"

namespace Patterns::Loaders {

class BundlesLoader : public Patterns::Portable::Singletons::SingletonMono<BundlesLoader>,
                      public CodeLinked::ApplicationLoaders::IOperation {
public:
    static constexpr const char* DirectorySeparatorChar = "/";
    static constexpr const char* BUNDLES_FOLDER = "Bundles";
    static constexpr const char* BUNDLES_VERSION = "19";
    static constexpr const char* BUDNLES_CONFIG = "BundlesConfig.txt";
    static constexpr const char* DOWNLOADED_CONFIG_VERSION_KEY = "BUNDLES_CONFIG_VERSION";
    static constexpr float RetryDelay = 3.0f;

    // Set in the scene.
    Engine::Ref<UI::UpdateDataUIController> _uiController;

    static inline Engine::Event<const std::string&> OnBundlesLoad;
    static inline Engine::Event<bool> OnBundleLoaderInitialized;

    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    void DisposeConfig() { _bundlesConfig.reset(); }
    bool IsDone() const override;
    // The last error of the configuration download, counted (errors each retry repeats are logged once).
    std::string Problem() const override;

    static int CachedVersion();
    static void SetCachedVersion(int version);
    static std::string FINAL_BUNDLES_PATH();
    bool Connected() const { return _bundlesConfig.has_value(); }
    static bool ManifestInited();
    bool IsUpdateRequared() const;
    const std::optional<BundlesConfig>& Config() const { return _bundlesConfig; }
    static std::string LocalConfigPath();

    void OnBundlesDownloaded(bool isSucsess);
    void HandProcessDependencies(const std::string& assetBundleName);
    void InitializeBaseBundles(const BundlesConfig& config);
    Engine::Routine LoadSceneAnync(std::string sceneName, bool additive);
    static bool IsEqual(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b);
    // Development tool; nothing in the game calls it. Writes a sample configuration (version 1,
    // manifest "Android", size "99.1", no base bundles, the scenes GameScene, MenuScene, Weather,
    // GlobalMap and NewGameCutscene in "gamecore") to the local copy's path, replacing it, and logs
    // the path. False when it could not be written.
    static bool CreateConfig();

private:
    Engine::Routine InitializeRoutine();
    Engine::Routine DownloadConfig(std::string finalPath);
    Engine::Routine InitializeManifest();
    void ProcessConfig(std::optional<BundlesConfig> config);
    std::optional<BundlesConfig> ParseLocal();
    template <class F>
    void View(F&& f) {
        if (_uiController) f(*_uiController);
    }

    std::optional<BundlesConfig> _bundlesConfig;
    Engine::RoutineHandle _initialize;
    bool _initializeConfig = false;  // the configuration download is running
    Engine::RepeatedLog repeats_;
    void LogRepeated(const std::string& text, const Engine::Object* context);
    bool _initManifest = false;  // the manifest load is running
    Engine::EventToken doneToken_, dependencyToken_;
};

}  // namespace Patterns::Loaders
