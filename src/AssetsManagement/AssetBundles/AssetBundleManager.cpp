/*
 * Loads asset bundles and scenes through one queue of operations that OnFrame advances.
 * LoadAssetBundle starts a request and, for a bundle new to the manager, raises
 * OnDependencyRequested for what it depends on. A finished download leaves the downloading set and
 * becomes either a loaded bundle or a recorded error; GetLoadedAssetBundle reads those tables to
 * tell whether a bundle can be used. The tables are static, so instances share them. The manifest
 * has to be set before a bundle is requested with the cache, since it supplies both the hash and
 * the dependencies.
 */
#include "AssetsManagement/AssetBundles/AssetBundleManager.h"

#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"

namespace Patterns::Loaders::AssetBundles {

void AssetBundleManager::OnCreate() {
    // Remembers the runtime that already has the teardown listener, so that several components in
    // one run register it once. The listener clears the pointer, because a later runtime could be
    // created at the same address and would otherwise be taken for the old one.
    static Engine::Runtime* hooked = nullptr;
    auto* rt = &Engine::Runtime::Current();
    if (hooked == rt) return;
    hooked = rt;
    rt->AddTeardownListener([] {
        hooked = nullptr;
        ResetState();
    });
}

void AssetBundleManager::ResetState() {
    m_LogMode = LogMode::All;
    m_BaseDownloadingURL.clear();
    m_ActiveVariants.clear();
    m_LoadedAssetBundles.clear();
    m_DownloadingErrors.clear();
    m_DownloadingBundles.clear();
    m_InProgressOperations.clear();
    m_Dependencies.clear();
    m_AssetBundleManifest.reset();
    m_RequestUrls.clear();
}

void AssetBundleManager::Log(LogType type, const std::string& text) {
    const std::string line = "[AssetBundleManager] " + text;
    // Errors are printed in either mode; JustErrors silences only information and warnings.
    if (type == LogType::Error) {
        Engine::Debug::LogError(line);
    } else if (m_LogMode == LogMode::All) {
        if (type == LogType::Warning)
            Engine::Debug::LogWarning(line);
        else
            Engine::Debug::Log(line);
    }
}

void AssetBundleManager::LoadAssetBundle(const std::string& url, const std::string& assetBundleName,
                                         bool dontUseCache) {
    Log(LogType::Info, std::string("Loading Asset Bundle ") + (dontUseCache ? "Manifest: " : ": ") + assetBundleName);
    // With dontUseCache the request is for the manifest itself, so it can run before there is one.
    // Other requests must stop here, because LoadAssetBundleInternal dereferences the manifest to
    // get the hash.
    if (!dontUseCache && !m_AssetBundleManifest) {
        Engine::Debug::LogError("Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()");
        return;
    }
    const bool isAlreadyProcessed = LoadAssetBundleInternal(url, assetBundleName, dontUseCache);
    // A bundle already loaded or on its way had its dependencies requested the first time, so they
    // are not asked for again.
    if (!isAlreadyProcessed && !dontUseCache) LoadDependencies(assetBundleName);
}

bool AssetBundleManager::LoadAssetBundleInternal(const std::string& url, const std::string& assetBundleName,
                                                 bool dontUseCache) {
    if (auto it = m_LoadedAssetBundles.find(assetBundleName); it != m_LoadedAssetBundles.end()) {
        it->second->m_ReferencedCount++;
        return true;
    }
    if (m_DownloadingBundles.count(assetBundleName)) return true;

    std::shared_ptr<Engine::BundleRequest> request =
        dontUseCache ? Engine::BundleRequest::Get(url)
                     : Engine::BundleRequest::Get(url, m_AssetBundleManifest->GetAssetBundleHash(assetBundleName));
    // emplace keeps an existing entry, so the first address stays the one that RetryErrors uses.
    m_RequestUrls.emplace(assetBundleName, url);
    m_InProgressOperations.push_back(std::make_shared<AssetBundleDownloadOperation>(assetBundleName, request));
    m_DownloadingBundles.insert(assetBundleName);
    return false;
}

void AssetBundleManager::LoadDependencies(const std::string& assetBundleName) {
    if (!m_AssetBundleManifest) {
        Engine::Debug::LogError("Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()");
        return;
    }
    auto dependencies = m_AssetBundleManifest->GetAllDependencies(assetBundleName);
    if (dependencies.empty()) return;
    for (auto& d : dependencies) d = RemapVariantName(d);
    // Recorded before the handler runs, so that GetLoadedAssetBundle holds the bundle back until
    // these dependencies are loaded too.
    m_Dependencies.emplace(assetBundleName, dependencies);
    // The handler may start requests (and so change the manager's state): walk a copy.
    for (const auto& dependency : dependencies) {
        // Without a handler nothing here loads the dependency; the loop logs each name and goes
        // on.
        if (OnDependencyRequested.Empty()) {
            Engine::Debug::LogError("[AssetBundleManager] Cant process dependecy : No handler : " + dependency);
            continue;
        }
        OnDependencyRequested.Raise(dependency);
    }
}

void AssetBundleManager::OnFrame() {
    progress = 0.0f;
    // Walks by index because handlers raised from ProcessFinishedOperation may append operations,
    // which would invalidate iterators. After an erase the next operation slides into slot i, so i
    // advances only past operations that are still running.
    for (std::size_t i = 0; i < m_InProgressOperations.size();) {
        // This copy of the pointer keeps the operation alive after its slot is erased, while
        // ProcessFinishedOperation still reads it.
        auto operation = m_InProgressOperations[i];
        if (!operation->Update()) {
            m_InProgressOperations.erase(m_InProgressOperations.begin() + static_cast<std::ptrdiff_t>(i));
            ProcessFinishedOperation(operation);
        } else {
            progress += operation->Progress();
            ++i;
        }
    }
    if (!m_InProgressOperations.empty() && !OnDownloadProgress.Empty()) {
        const float loaded = static_cast<float>(m_LoadedAssetBundles.size());
        const float total = static_cast<float>(m_DownloadingBundles.size()) + loaded;
        // A loaded bundle counts as 1 and a running download as its fraction: one loaded and one
        // at 0.5 give (0.5 + 1) / 2 = 0.75. The total is zero when a scene load waits with no
        // bundle loaded or downloading, hence the guard.
        OnDownloadProgress.Raise(total > 0.0f ? (progress + loaded) / total : 0.0f);
    }
}

void AssetBundleManager::ProcessFinishedOperation(const std::shared_ptr<AssetBundleLoadOperation>& operation) {
    auto download = std::dynamic_pointer_cast<AssetBundleDownloadOperation>(operation);
    // A scene load has no entry in the bundle tables, so there is nothing to file for it.
    if (!download) return;
    const std::string& name = download->assetBundleName;
    if (download->error.empty()) {
        m_LoadedAssetBundles.emplace(name, download->assetBundle);
    } else {
        const std::string message = Engine::Format("Failed downloading bundle {0} from {1}: {2}", name,
                                                   download->GetSourceURL(), download->error);
        Engine::Debug::LogError(message);
        if (m_DownloadingErrors.count(name)) {
            Engine::Debug::LogError("Dictionary Contains!  " + name);
        } else {
            OnDownloadError.Raise(message);
            m_DownloadingErrors.emplace(name, message);
        }
    }
    // The name leaves the set on success and on failure alike; while it stayed there,
    // LoadAssetBundleInternal would treat a retry as already under way. The result is filed first,
    // so listeners of OnDownloadsDone find the tables up to date. They get true only if no error
    // is recorded.
    m_DownloadingBundles.erase(name);
    if (m_DownloadingBundles.empty()) OnDownloadsDone.Raise(m_DownloadingErrors.empty());
}

void AssetBundleManager::RetryErrors() {
    Engine::Debug::Log("[AssetBundleManager] Retry To Donwload! " + std::to_string(m_DownloadingErrors.size()));
    // The names are copied out because clearing the table destroys them. It is cleared before the
    // new requests so that GetLoadedAssetBundle reports these bundles as pending instead of
    // returning the old error.
    std::vector<std::string> names;
    for (const auto& [name, error] : m_DownloadingErrors) names.push_back(name);
    m_DownloadingErrors.clear();
    for (const auto& name : names) {
        Engine::Debug::Log("[AssetBundleManager] Retry To Donwload! " + name);
        std::string url;
        if (auto it = m_RequestUrls.find(name); it != m_RequestUrls.end()) {
            url = it->second;
        } else {
            // With no remembered address, the base address and the name are joined by exactly one
            // added slash if the base lacks it: "base" and "ui" give "base/ui".
            url = m_BaseDownloadingURL;
            if (url.empty() || url.back() != '/') url += '/';
            url += name;
        }
        Log(LogType::Info, "Download URL: " + url);
        LoadAssetBundle(url, name, false);
    }
}

void AssetBundleManager::DebugLoadedBundles() {
    Log(LogType::Warning, "Loaded bundles: " + std::to_string(m_LoadedAssetBundles.size()));
    // Entries are logged as errors, so they appear in either log mode; the headings with the
    // counts are warnings and appear only under LogMode::All.
    for (const auto& [name, b] : m_LoadedAssetBundles)
        Log(LogType::Error, name + " (references: " + std::to_string(b->m_ReferencedCount) + ")");
    Log(LogType::Warning, "Errors: " + std::to_string(m_DownloadingErrors.size()));
    for (const auto& [name, e] : m_DownloadingErrors) Log(LogType::Error, name + ": " + e);
    Log(LogType::Warning, "Downloading bundles: " + std::to_string(m_DownloadingBundles.size()));
    for (const auto& name : m_DownloadingBundles) Log(LogType::Error, name);
    Log(LogType::Warning, "Operations in progress: " + std::to_string(m_InProgressOperations.size()));
    for (std::size_t i = 0; i < m_InProgressOperations.size(); ++i)
        Log(LogType::Error, "operation " + std::to_string(i) + " progress " +
                                Engine::Format("{0}", m_InProgressOperations[i]->Progress()));
}

std::shared_ptr<LoadedAssetBundle> AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                            std::string* error) {
    // A null result has two meanings: with text in `error` the load has failed, and with `error`
    // left untouched the bundle is not ready or was never requested. Callers that poll must pass
    // an empty string to tell them apart. The lookup does not change the reference count.
    if (auto e = m_DownloadingErrors.find(assetBundleName); e != m_DownloadingErrors.end()) {
        if (error) *error = e->second;
        return nullptr;
    }
    auto it = m_LoadedAssetBundles.find(assetBundleName);
    if (it == m_LoadedAssetBundles.end()) return nullptr;
    if (auto deps = m_Dependencies.find(assetBundleName); deps != m_Dependencies.end()) {
        for (const auto& d : deps->second) {
            if (auto e = m_DownloadingErrors.find(d); e != m_DownloadingErrors.end()) {
                if (error) *error = e->second;
                return nullptr;
            }
            // The first dependency that is neither failed nor loaded ends the check, so an error
            // of a later one shows up only in a later call.
            if (!m_LoadedAssetBundles.count(d)) return nullptr;
        }
    }
    return it->second;
}

void AssetBundleManager::LoadLevelAsync(const std::string& url, const std::string& assetBundleName,
                                        const std::string& levelName, bool isAdditive) {
    Log(LogType::Info, "Loading " + levelName + " from " + assetBundleName + " bundle");
    LoadAssetBundle(url, assetBundleName, false);
    // Queued behind the bundle's own download, so the scene load can find the bundle in the same
    // OnFrame pass in which that download finishes.
    m_InProgressOperations.push_back(
        std::make_shared<AssetBundleLoadLevelOperation>(assetBundleName, levelName, isAdditive));
}

// ---- operations

bool AssetBundleDownloadOperation::Update() {
    // Needed because request_ is null once the operation has finished.
    if (done_) return false;
    if (!request_->IsDone()) return true;
    error = request_->Error();
    if (error.empty()) {
        // A transfer without error can still deliver something that is not a bundle; that becomes
        // an error as well, so a finished operation has either error text or a bundle.
        if (auto bundle = request_->Bundle()) {
            assetBundle = std::make_shared<LoadedAssetBundle>(std::move(bundle));
        } else {
            error = Engine::Format("{0} is not a valid asset bundle.", assetBundleName);
            if (!request_->BundleError().empty()) error += " (" + request_->BundleError() + ")";
        }
    } else {
        Engine::Debug::LogError("Download From Web Finished With Error: " + error);
    }
    // Error, bundle and bundle error have all been read by now; the request is given up only after
    // that.
    request_->Dispose();
    request_.reset();
    done_ = true;
    return false;
}

bool AssetBundleLoadLevelOperation::Update() {
    // Once the scene load has started, only its own progress matters and the bundle is not looked
    // up again.
    if (request_) return !request_->IsDone();
    if (failed_) return false;
    auto bundle = AssetBundleManager::GetLoadedAssetBundle(assetBundleName_, &downloadingError_);
    // Error text ends the operation; no text and no bundle means the download or a dependency is
    // still running, so it asks again next frame.
    if (!downloadingError_.empty()) {
        failed_ = true;
        return false;
    }
    if (!bundle) return true;
    if (!Engine::SceneManager::HasCurrent()) {
        downloadingError_ = "No scene manager to load " + levelName_;
        Engine::Debug::LogError("[AssetBundleManager] " + downloadingError_);
        failed_ = true;
        return false;
    }
    request_ = Engine::SceneManager::Current().LoadSceneAsync(
        levelName_, isAdditive_ ? Engine::LoadSceneMode::Additive : Engine::LoadSceneMode::Single);
    return request_ && !request_->IsDone();
}

bool AssetBundleLoadLevelOperation::IsDone() const {
    if (failed_) return true;
    return request_ && request_->IsDone();
}

// Stays at 0 while the operation waits for its bundle, since the scene request does not exist yet.
float AssetBundleLoadLevelOperation::Progress() const { return request_ ? request_->Progress() : 0.0f; }

}  // namespace Patterns::Loaders::AssetBundles
