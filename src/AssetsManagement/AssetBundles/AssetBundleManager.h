#pragma once
// The bundle manager: runs bundle requests, follows dependencies through the manifest, records
// errors and reports progress. A scene component whose per-frame step advances the requests; its
// state is class-wide for the whole run (a new runtime starts a new run with empty state).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AssetsManagement/AssetBundles/AssetBundleLoadOperation.h"
#include "AssetsManagement/AssetBundles/LoadedAssetBundle.h"
#include "engine/bundles/BundleManifest.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Patterns::Loaders::AssetBundles {

class AssetBundleManager : public Engine::Component {
public:
    enum class LogMode { All = 0, JustErrors = 1 };
    enum class LogType { Info, Warning, Error };

    static inline LogMode m_LogMode = LogMode::All;
    // Base address for requests by name when no earlier address is known; nothing in the game sets it.
    static inline std::string m_BaseDownloadingURL;
    static inline std::vector<std::string> m_ActiveVariants;
    static inline std::map<std::string, std::shared_ptr<LoadedAssetBundle>> m_LoadedAssetBundles;
    static inline std::map<std::string, std::string> m_DownloadingErrors;
    static inline std::set<std::string> m_DownloadingBundles;
    static inline std::vector<std::shared_ptr<AssetBundleLoadOperation>> m_InProgressOperations;
    static inline std::map<std::string, std::vector<std::string>> m_Dependencies;
    static inline std::shared_ptr<const Engine::BundleManifest> m_AssetBundleManifest;
    // The full address each bundle was first requested from; a retry asks the same address.
    static inline std::map<std::string, std::string> m_RequestUrls;

    // Called with the name of each dependency to load.
    static inline Engine::Event<const std::string&> OnDependencyRequested;
    static inline Engine::Event<bool> OnDownloadsDone;
    static inline Engine::Event<float> OnDownloadProgress;
    static inline Engine::Event<const std::string&> OnDownloadError;

    float progress = 0.0f;

    void OnCreate() override;
    void OnFrame() override;

    static std::shared_ptr<const Engine::BundleManifest> AssetBundleManifestObject() { return m_AssetBundleManifest; }
    static void SetAssetBundleManifestObject(std::shared_ptr<const Engine::BundleManifest> manifest) {
        m_AssetBundleManifest = std::move(manifest);
    }

    static void LoadAssetBundle(const std::string& url, const std::string& assetBundleName, bool dontUseCache);
    static void RetryErrors();
    static void DebugLoadedBundles();
    static void LoadLevelAsync(const std::string& url, const std::string& assetBundleName, const std::string& levelName,
                               bool isAdditive);
    // The loaded bundle, or none (also while one of its dependencies failed, with the error text).
    static std::shared_ptr<LoadedAssetBundle> GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                   std::string* error = nullptr);

    static bool IsDownloadSucsessfull() { return m_DownloadingErrors.empty(); }
    static bool IsDownloadedAndSucsessfull() { return m_DownloadingBundles.empty() && m_DownloadingErrors.empty(); }

    static void Log(LogType type, const std::string& text);
    // Forgets every bundle, request, error and handler state (a new run).
    static void ResetState();

private:
    // True when the bundle was already loaded or being requested.
    static bool LoadAssetBundleInternal(const std::string& url, const std::string& assetBundleName, bool dontUseCache);
    static void LoadDependencies(const std::string& assetBundleName);
    static void ProcessFinishedOperation(const std::shared_ptr<AssetBundleLoadOperation>& operation);
    static std::string RemapVariantName(const std::string& assetBundleName) { return assetBundleName; }
};

}  // namespace Patterns::Loaders::AssetBundles
