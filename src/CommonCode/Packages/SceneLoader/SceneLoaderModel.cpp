/*
 * Ties the load queue, the settings and the engine together. Requests enter through LoadRequest
 * and go to the queue; when an asynchronous load ends, the queue's event comes back to
 * SetActiveAsyncScene and LoadedCallback. Unloads skip the queue and go to the loading behaviour,
 * with their operations kept in unloading_ so that a scene on its way out can be told from one
 * that stays. Inject builds the queue, so Subscribe does nothing before it.
 */
#include "CommonCode/Packages/SceneLoader/SceneLoaderModel.h"

#include <algorithm>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderController.h"
#include "CommonCode/Packages/SceneLoader/SceneManagerBehaviour.h"
#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"
#include "engine/types/TypeRegistry.h"

namespace Packages::SceneLoader {

SceneLoaderModel::SceneLoaderModel() : SceneLoaderModel(std::make_shared<SceneManagerBehaviour>()) {}

SceneLoaderModel::SceneLoaderModel(std::shared_ptr<ILoadingBehaviour> loadingBehaviour)
    : _loadingBehaviour(std::move(loadingBehaviour)) {}

// The order matters: the queue takes the progress handler and the behaviour, and the controller's
// own Inject asks this model for the loading scene, so queue and settings must be in place before
// it is created.
void SceneLoaderModel::Inject(Architecture::Core::AbstractArchitectureManager& root) {
    _loadingProgressHandler = std::make_shared<LoadingProgressHandler>();
    if (!_loadingBehaviour) _loadingBehaviour = std::make_shared<SceneManagerBehaviour>();
    _loadingQuery = std::make_shared<LoadingQueryManager>(
        _loadingProgressHandler, _loadingBehaviour, [this](const std::string& name) { return IsSceneInEngine(name); });
    _sceneLoaderSettings = SceneLoaderSettings::Instance();
    if (!_sceneLoaderSettings) {
        Engine::Debug::LogError(
            "[SceneLoader] SceneLoaderSettings not found: no loading scene, primary or additive scenes");
        // Empty settings stand in, so later code finds empty lists. settingsHold_ owns them, as
        // _sceneLoaderSettings is a plain pointer.
        settingsHold_ = std::make_shared<SceneLoaderSettings>();
        _sceneLoaderSettings = settingsHold_.get();
    }
    auto* registry = root.ControllersManager();
    if (!registry) {
        Engine::Debug::LogError("[SceneLoader] No controller registry: the scene loader has no controller");
        return;
    }
    _controller = registry->CreateController<SceneLoaderController>();
    if (_controller)
        registry->InitializeControllers({static_cast<Architecture::Core::Controller::IController*>(_controller.get())});
}

void SceneLoaderModel::Subscribe() {
    // activeToken_ speaks for both handlers, since the two tokens are set and cleared together.
    if (!_loadingQuery || activeToken_) return;
    auto self = std::static_pointer_cast<SceneLoaderModel>(shared_from_this());
    activeToken_ = _loadingQuery->OnAsyncSceneLoaded.Add(self, [this](std::string name) { SetActiveAsyncScene(name); });
    statusToken_ = _loadingQuery->OnAsyncSceneLoaded.Add(self, [this](std::string name) { LoadedCallback(name); });
}

void SceneLoaderModel::UnSubscribe() {
    if (!_loadingQuery) return;
    _loadingQuery->OnAsyncSceneLoaded.Remove(activeToken_);
    _loadingQuery->OnAsyncSceneLoaded.Remove(statusToken_);
    // Cleared tokens let a later Subscribe pass its guard.
    activeToken_ = {};
    statusToken_ = {};
}

// While A is unloading the engine may still report it, yet the answer here is false. Once the
// operation is done its entry is dropped and the engine's word counts again.
bool SceneLoaderModel::IsSceneInEngine(const std::string& sceneName) {
    std::erase_if(unloading_, [](const auto& entry) { return !entry.second || entry.second->IsDone(); });
    if (unloading_.count(sceneName)) return false;
    return Engine::SceneManager::HasCurrent() && Engine::SceneManager::Current().IsLoaded(sceneName);
}

// Doesn't look at unloading_: a scene on its way out counts as loaded for as long as the engine
// reports it.
bool SceneLoaderModel::IsLoaded(const std::string& sceneName) {
    bool inEngine = Engine::SceneManager::HasCurrent() && Engine::SceneManager::Current().IsLoaded(sceneName);
    return inEngine || (_loadingQuery && _loadingQuery->IsLoading(sceneName));
}

void SceneLoaderModel::LoadRequest(const SceneLoadingRequestData& request) {
    Engine::Debug::Log("SceneLoader: LoadRequest");
    if (_loadingQuery) _loadingQuery->AddRequest(request);
    // Raised even without a queue, and then with false.
    OnStatusUpdated.Raise(IsActive());
}

void SceneLoaderModel::LoadIntermediateScene() {
    // One branch is a temporary, so the conditional yields a new string and the reference keeps it
    // alive; it isn't a view into the settings.
    const std::string& loadingScene = _sceneLoaderSettings ? _sceneLoaderSettings->LoadingScene() : std::string();
    if (loadingScene.empty()) {
        Engine::Debug::LogError("[SceneLoader] No loading scene in the settings");
        return;
    }
    if (IsLoaded(loadingScene)) return;
    LoadRequest(SceneLoadingRequestData(loadingScene, Engine::LoadSceneMode::Additive, false, false, 100));
}

void SceneLoaderModel::UnloadScene(const std::string& sceneName) {
    if (sceneName.empty() || !Engine::SceneManager::HasCurrent()) return;
    if (!Engine::SceneManager::Current().IsLoaded(sceneName)) return;
    auto it = unloading_.find(sceneName);
    if (it != unloading_.end() && it->second && !it->second->IsDone()) return;  // already on its way out
    unloading_[sceneName] = _loadingBehaviour->UnloadSceneAsync(sceneName);
}

std::vector<std::string> SceneLoaderModel::GetDependencies(const std::string& sceneName) const {
    std::vector<std::string> out;
    if (!_sceneLoaderSettings) return out;
    // Two entries for A, one linking X and Y and one linking X, give X, Y, X: duplicates stay, and
    // the links of X itself aren't followed.
    for (const ReferencesData& entry : _sceneLoaderSettings->References())
        if (entry.Scene() == sceneName && !entry.IsTest())
            out.insert(out.end(), entry.Linked().begin(), entry.Linked().end());
    return out;
}

bool SceneLoaderModel::CanLoad(const std::string& sceneName) const {
    return !sceneName.empty() && Engine::SceneManager::HasCurrent() &&
           Engine::SceneManager::Current().CanLoad(sceneName);
}

std::vector<Engine::Scene*> SceneLoaderModel::GetLoadedScenes() const {
    std::vector<Engine::Scene*> out;
    if (!Engine::SceneManager::HasCurrent()) return out;
    auto& scenes = Engine::SceneManager::Current();
    for (int i = 0; i < scenes.SceneCount(); ++i) out.push_back(scenes.GetSceneAt(i));
    return out;
}

void SceneLoaderModel::SetActiveAsyncScene(const std::string& sceneName) {
    if (!_sceneLoaderSettings || !Engine::SceneManager::HasCurrent()) return;
    // Only a name in this list goes further; a linked scene outside it leaves the active scene as
    // it was.
    const auto& primary = _sceneLoaderSettings->ScenesSequence();
    if (std::find(primary.begin(), primary.end(), sceneName) == primary.end()) return;
    // a load that failed left no scene to activate (its error is logged already)
    if (!Engine::SceneManager::Current().IsLoaded(sceneName)) return;
    Engine::SceneManager::Current().SetActiveScene(sceneName);
}

void SceneLoaderModel::LoadedCallback(const std::string& /*sceneName*/) {
    Engine::Debug::Log("SceneLoader: LoadedCallback");
    // Read afresh, since other loads may still be running when one ends.
    OnStatusUpdated.Raise(IsActive());
}

ENGINE_TYPE(SceneLoaderModel, "Packages.SceneLoader.SceneLoaderModel").Base<Architecture::Core::Model::Model>();

}  // namespace Packages::SceneLoader
