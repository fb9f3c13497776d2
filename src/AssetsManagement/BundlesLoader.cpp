/*
 * Brings the content bundles up to date in one routine: configuration, then manifest, then base
 * bundles. Initialize starts InitializeRoutine, which repeats DownloadConfig until _bundlesConfig
 * is filled, runs InitializeManifest, and calls InitializeBaseBundles when the versions differ.
 * The bundle manager keeps the manifest and the downloads, and its events come back through
 * OnBundlesDownloaded, which records the version, and HandProcessDependencies, which requests
 * further bundles. _bundlesConfig is the state the steps share, and scene loading waits for it as
 * well.
 */
#include "AssetsManagement/BundlesLoader.h"

#include <algorithm>
#include <cctype>

#include "AssetsManagement/AssetBundles/AssetBundleManager.h"
#include "AssetsManagement/LoaderFiles.h"
#include "CodeLinked/ApplicationLoaders/ServerManager.h"
#include "CommonCode/Patterns/Base.h"
#include "CommonCode/Patterns/BaseXmlSerial.h"
#include "engine/bundles/BundleRequest.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/serialization/JsonUtility.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Loaders {

// Registered so that code below this layer can tell whether the loader exists (island streaming).
ENGINE_TYPE(BundlesLoader, "Patterns.Loaders.BundlesLoader").Base<Engine::Component>();

using AssetBundles::AssetBundleManager;

namespace {
// Picks the tail of the message shown to the player: an error containing "403 Forbidden" gets the
// update hint, any other only a line break.
std::string UpdateHint(const std::string& error) {
    return error.find("403 Forbidden") != std::string::npos ? "\nTry to update from Google Play" : "\n";
}
}  // namespace

// The default -1 stands for "nothing recorded yet", so on a first start a configuration of version
// 1 counts as different and the base bundles are requested.
int BundlesLoader::CachedVersion() { return Engine::Prefs::GetInt(DOWNLOADED_CONFIG_VERSION_KEY, -1); }
void BundlesLoader::SetCachedVersion(int version) { Engine::Prefs::SetInt(DOWNLOADED_CONFIG_VERSION_KEY, version); }
// Ends with a separator, so callers append a bundle or file name directly: the base path is
// followed by "Bundles/19/". No separator is put before "Bundles", so the base path has to bring
// its own.
std::string BundlesLoader::FINAL_BUNDLES_PATH() {
    return CodeLinked::ApplicationLoaders::ServerManager::ApplicationSpecifiedPath() + BUNDLES_FOLDER +
           DirectorySeparatorChar + BUNDLES_VERSION + DirectorySeparatorChar;
}
std::string BundlesLoader::LocalConfigPath() { return Engine::Paths::PersistentFolder() + "/" + BUDNLES_CONFIG; }
bool BundlesLoader::CreateConfig() {
    std::vector<PairStringString> scenes;
    for (const char* scene : {"GameScene", "MenuScene", "Weather", "GlobalMap", "NewGameCutscene"})
        scenes.emplace_back(scene, "gamecore");
    const BundlesConfig config(1, "Android", "99.1", {}, std::move(scenes));
    return LoaderFiles::WriteConfigFile(LocalConfigPath(), Engine::JsonUtility::ToJson(config));
}

bool BundlesLoader::ManifestInited() { return static_cast<bool>(AssetBundleManager::AssetBundleManifestObject()); }

// All three parts are needed: an idle bundle manager alone would also look finished before
// anything was requested. Initialize clears the configuration, so this turns false as soon as a
// new run starts.
bool BundlesLoader::IsDone() const {
    return _bundlesConfig.has_value() && ManifestInited() && AssetBundleManager::IsDownloadedAndSucsessfull();
}

// Tests for a difference, not for a higher number: with 5 recorded, a configuration of version 4
// also asks for an update. Without a configuration the answer is false, so call it only after one
// has been obtained.
bool BundlesLoader::IsUpdateRequared() const {
    if (!_bundlesConfig) {
        Engine::Debug::LogWarning("Requare Bundles Congfig First", this);
        return false;
    }
    Engine::Debug::Log("BU " + std::to_string(_bundlesConfig->version) + " " + std::to_string(CachedVersion()), this);
    return _bundlesConfig->version != CachedVersion();
}

void BundlesLoader::OnEnable() {
    doneToken_ = AssetBundleManager::OnDownloadsDone.Add(this, &BundlesLoader::OnBundlesDownloaded);
    dependencyToken_ = AssetBundleManager::OnDependencyRequested.Add(this, &BundlesLoader::HandProcessDependencies);
}

// While this component is disabled, finished downloads are not recorded through
// OnBundlesDownloaded and requested dependencies are not passed on by it.
void BundlesLoader::OnDisable() {
    AssetBundleManager::OnDownloadsDone.Remove(doneToken_);
    AssetBundleManager::OnDependencyRequested.Remove(dependencyToken_);
}

void BundlesLoader::Initialize() {
    if (_initialize.IsRunning()) return;  // one run at a time: a second call joins the running one
    // Dropping the old configuration is what makes the routine's loop download it again.
    _bundlesConfig.reset();
    Engine::Debug::Log("[BundleLoader] -> Initialize!", this);
    OnBundlesLoad.Raise(BUNDLES_VERSION);
    _initialize = Engine::StartRoutine(this, InitializeRoutine());
}

Engine::Routine BundlesLoader::InitializeRoutine() {
    View([](auto& v) {
        v.SetActive(true);
        v.SetStateOffline(false);
        v.SetTitle("Checking internet connection.");
        v.SetMessage("");
    });
    // The wait follows each attempt, a successful one included, so the manifest step begins
    // RetryDelay seconds after the configuration has arrived.
    while (!_bundlesConfig) {
        if (!_initializeConfig) co_await DownloadConfig(FINAL_BUNDLES_PATH() + BUDNLES_CONFIG);
        co_await Engine::WaitSeconds{RetryDelay};
    }
    // Nested, so the base bundles are requested in the very pass the manifest arrives: IsDone never
    // sees a manifest without the requests that follow it.
    if (_bundlesConfig && !_initManifest) co_await InitializeManifest();
    // The base bundles are requested only with a manifest at hand; without one the view is shown
    // again, since InitializeManifest may have hidden it.
    if (IsUpdateRequared()) {
        if (ManifestInited())
            InitializeBaseBundles(*_bundlesConfig);
        else
            View([](auto& v) { v.SetActive(true); });
    }
    repeats_.Flush();
    _initialize = {};
    OnBundleLoaderInitialized.Raise(_bundlesConfig.has_value());
}

void BundlesLoader::LogRepeated(const std::string& text, const Engine::Object* context) {
    repeats_.Write(Engine::LogLevel::Error, text, context);
}

std::string BundlesLoader::Problem() const { return repeats_.Last(); }

// Makes one attempt. The result is not returned but left in _bundlesConfig: the data callback
// fills it through ProcessConfig, and whenever it is still empty after the download the local copy
// is tried. The path is taken by value because the routine keeps using it across suspensions.
Engine::Routine BundlesLoader::DownloadConfig(std::string finalPath) {
    _initializeConfig = true;
    View([](auto& v) {
        v.SetActive(true);
        v.SetTitle("Waiting for config data...");
    });
    auto progress = [this](float p) { View([p](auto& v) { v.UpdateProgress(p); }); };
    auto error = [this](const std::string& e) {
        View([&e](auto& v) { v.SetErrorMessage("ERROR CODE: BU19 " + e + UpdateHint(e)); });
        LogRepeated("[BundlesLoader] -> Loading Config Error: " + e, this);
        LogRepeated("[BundlesLoader] -> Path : " + FINAL_BUNDLES_PATH(), this);
        _bundlesConfig.reset();
    };
    auto data = [this](const std::string& text) {
        // An empty reply leaves the configuration unset, which leads to the local copy below.
        if (text.empty()) {
            LogRepeated("[BundlesLoader] -> Data Lost!", this);
            return;
        }
        auto r = Engine::JsonUtility::FromJson<BundlesConfig>(text);
        if (r.Ok()) {
            ProcessConfig(r.TakeValue());
            return;
        }
        // Text that is not a valid configuration may be the storage service's XML error document.
        // It is parsed only to log its message; an exception from that is caught here, so the
        // routine still reaches the local copy.
        _bundlesConfig.reset();
        LogRepeated("[BundlesLoader] -> Cant Parce! \n" + text, this);
        try {
            const auto storageError = Base::XmlSerial::ParceXML<AmazonError>(text);
            Engine::Debug::Log("[BundlesLoader] -> Error Parced! \n" + storageError.Message, this);
        } catch (const std::exception& e) {
            LogRepeated("[BundlesLoader] -> Cant Parce Error! \n" + std::string(e.what()), this);
        }
    };
    co_await Base::WrappedWWWLoad(finalPath, progress, error, data, &repeats_);

    // A usable local copy counts as success and ends the retry loop in InitializeRoutine, even
    // though the download failed. Its version is then compared with the recorded one like a
    // downloaded one.
    if (!_bundlesConfig) {
        _bundlesConfig = ParseLocal();
        if (!_bundlesConfig) {
            View([](auto& v) { v.SetTitle("Config not recived!"); });
            LogRepeated("[BundlesLoader] -> Cant Load Config! ", this);
        }
    }
    // Has to be cleared on the way out, because InitializeRoutine skips the download while it is
    // set.
    _initializeConfig = false;
}

// Reads the copy that ProcessConfig wrote after an earlier download. A missing or empty file gives
// none without a log entry, a malformed one gives none with an error.
std::optional<BundlesConfig> BundlesLoader::ParseLocal() {
    auto text = LoaderFiles::ReadText(LocalConfigPath());
    if (!text) return std::nullopt;
    auto r = Engine::JsonUtility::FromJson<BundlesConfig>(*text);
    if (!r.Ok()) {
        LogRepeated("[BundlesLoader] -> Cant Parce! \n" + *text, this);
        return std::nullopt;
    }
    return r.TakeValue();
}

// Takes over a downloaded configuration and refreshes the local copy from it. The copy is
// generated from the parsed record, not from the received text. A failed write is only logged, as
// the configuration in memory is usable without it.
void BundlesLoader::ProcessConfig(std::optional<BundlesConfig> config) {
    _bundlesConfig = std::move(config);
    if (!_bundlesConfig) return;
    std::string error;
    if (!LoaderFiles::WriteText(LocalConfigPath(), Engine::JsonUtility::ToJson(*_bundlesConfig), &error))
        Engine::Debug::LogError("[BundlesLoader] -> Cannot write the local config " + LocalConfigPath() + ": " + error,
                                this);
    const std::string size = _bundlesConfig->Size;
    View([&size](auto& v) { v.SetSizeText(size); });
}

Engine::Routine BundlesLoader::InitializeManifest() {
    _initManifest = true;
    while (!_bundlesConfig) co_await Engine::WaitSeconds{RetryDelay};
    View([](auto& v) {
        v.SetActive(true);
        v.SetMessage("Loading manifest.");
    });
    // With ManifestBundlesName "Android" the path ends in "Bundles/19/Android". The
    // configuration's version goes along with the request.
    const std::string path = FINAL_BUNDLES_PATH() + _bundlesConfig->ManifestBundlesName;
    auto request = Engine::BundleRequest::Get(path, static_cast<std::uint32_t>(_bundlesConfig->version));
    // Polled once per frame, so the bar follows the download without blocking.
    while (!request->IsDone()) {
        View([&request](auto& v) { v.UpdateProgress(request->Progress()); });
        co_await Engine::NextFrame{};
    }
    if (!request->Error().empty()) {
        const std::string error = request->Error();
        Engine::Debug::LogError("[BundlesLoader] -> InitializeManifest Error " + error + " " + request->Url(), this);
        View([&error](auto& v) {
            v.SetErrorMessage(error);
            v.UpdateProgress(0.0f);
        });
        request->Dispose();
        // Cleared on failure too, so a later Initialize can load the manifest again.
        _initManifest = false;
        co_return;
    }
    auto bundle = request->Bundle();
    if (!bundle) {
        Engine::Debug::LogError("[BundlesLoader] -> AssetBundle Not Found!" + path, this);
        _initManifest = false;
        co_return;
    }
    auto load = bundle->LoadManifestAsync(Engine::ContentBundle::ManifestAssetName);
    while (!load->IsDone()) co_await Engine::NextFrame{};
    auto manifest = load->Manifest();
    if (!manifest)
        Engine::Debug::LogError("[BundlesLoader] -> :" + path + ": Manifest not foung in bunle " + bundle->Name(),
                                this);
    // From here the bundle manager holds the manifest; ManifestInited asks it and no flag of this
    // class.
    AssetBundleManager::SetAssetBundleManifestObject(manifest);
    View([](auto& v) {
        v.SetActive(false);
        v.SetTitle("Loading manifest finished.");
    });
    // Disposed only now, because the manifest was read out of the bundle this request delivered.
    request->Dispose();
    _initManifest = false;
}

// A failed batch leaves the recorded version alone: with 4 recorded and 5 configured, it stays 4
// and the next start still sees a difference.
void BundlesLoader::OnBundlesDownloaded(bool isSucsess) {
    if (isSucsess && _bundlesConfig) SetCachedVersion(_bundlesConfig->version);
}

// The link arrives through a callback, possibly after this call has returned, so the callback
// keeps its own copy of the name.
void BundlesLoader::HandProcessDependencies(const std::string& assetBundleName) {
    CodeLinked::ApplicationLoaders::ServerManager::GetDownloadingURLAsync(
        FINAL_BUNDLES_PATH() + assetBundleName, [assetBundleName](const std::string& link) {
            AssetBundleManager::LoadAssetBundle(link, assetBundleName, false);
        });
}

// Requests each named base bundle and logs and skips empty names. Expects the manifest to be set,
// which InitializeRoutine checks before calling.
void BundlesLoader::InitializeBaseBundles(const BundlesConfig& config) {
    for (std::size_t i = 0; i < config.BaseBundles.size(); ++i) {
        const std::string& name = config.BaseBundles[i];
        if (!name.empty())
            AssetBundleManager::LoadAssetBundle(FINAL_BUNDLES_PATH() + name, name, false);
        else
            Engine::Debug::LogError("[BundlesLoader] -> Incredable strange thing. Balance data.", this);
    }
    Engine::Debug::LogWarning("[BundlesLoader] -> InitializeBaseBundles Finite  ", this);
    // Nothing was requested (or everything was at hand already): the set is complete now.
    if (AssetBundleManager::IsDownloadedAndSucsessfull()) SetCachedVersion(config.version);
}

// Looks up the bundle that holds the scene and starts the level load: "GameScene" paired with
// "gamecore" loads from "gamecore", while an unpaired "Arena" falls back to a bundle named
// "arena". Waits as long as there is no configuration.
Engine::Routine BundlesLoader::LoadSceneAnync(std::string sceneName, bool additive) {
    while (!_bundlesConfig) co_await Engine::NextFrame{};
    std::string bundle = sceneName;
    // The first matching pair wins if a scene is listed twice.
    for (const auto& pair : _bundlesConfig->PossibleScenes)
        if (pair.Key() == sceneName) {
            bundle = pair.Value();
            break;
        }
    // Only the bundle name is lowered; the scene name keeps its case. The unsigned char parameter
    // matters because tolower is undefined for negative values.
    std::transform(bundle.begin(), bundle.end(), bundle.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    AssetBundleManager::LoadLevelAsync(FINAL_BUNDLES_PATH() + bundle, bundle, sceneName, additive);
}

// Logs the index of the first differing byte; arrays of different length are unequal without a log
// entry, and two empty ones are equal.
bool BundlesLoader::IsEqual(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) {
            Engine::Debug::Log("IT ISNT OK " + std::to_string(i));
            return false;
        }
    Engine::Debug::Log("ITS OK");
    return true;
}

}  // namespace Patterns::Loaders
