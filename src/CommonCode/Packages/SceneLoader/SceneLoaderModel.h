#pragma once
// The scene loader's model: the load queue, the settings, the progress handler and the engine
// behaviour. The model registry creates it the first time it is asked for (in practice by the first
// SceneLoadComponent); its injection builds the queue, reads the settings and brings the
// SceneLoaderController into being, which loads the loading scene at once.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Architecture/Core/Model/Model.h"
#include "CommonCode/Packages/SceneLoader/ILoadingBehaviour.h"
#include "CommonCode/Packages/SceneLoader/LoadingProgressHandler.h"
#include "CommonCode/Packages/SceneLoader/LoadingQueryManager.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderSettings.h"
#include "engine/core/Scene.h"
#include "engine/events/Event.h"

namespace Packages::SceneLoader {

class SceneLoaderController;

class SceneLoaderModel : public Architecture::Core::Model::Model {
public:
    SceneLoaderModel();
    // Tests hand in their own engine behaviour.
    explicit SceneLoaderModel(std::shared_ptr<ILoadingBehaviour> loadingBehaviour);

    void Inject(Architecture::Core::AbstractArchitectureManager& root) override;
    void Subscribe() override;
    void UnSubscribe() override;

    bool IsActive() const { return _loadingQuery && _loadingQuery->IsActive(); }
    LoadingQueryManager* LoadingQuery() const { return _loadingQuery.get(); }
    SceneLoaderSettings* LoaderSettings() const { return _sceneLoaderSettings; }
    LoadingProgressHandler* GetLoadingProgressHandler() const { return _loadingProgressHandler.get(); }
    bool IsTestEnabled() const { return false; }

    // The engine reports the scene loaded, or a request of that name is queued or loading.
    bool IsLoaded(const std::string& sceneName);
    void LoadRequest(const SceneLoadingRequestData& request);
    // Loads the loading scene, immediately and additively, unless it is loaded.
    void LoadIntermediateScene();
    // Starts unloading a loaded scene of that name; anything else is skipped.
    void UnloadScene(const std::string& sceneName);
    // The linked scenes of a scene, in order, from every entry that is not a test entry.
    std::vector<std::string> GetDependencies(const std::string& sceneName) const;
    bool CanLoad(const std::string& sceneName) const;
    std::vector<Engine::Scene*> GetLoadedScenes() const;
    // A primary scene that finished loading becomes the active scene.
    void SetActiveAsyncScene(const std::string& sceneName);

    SceneLoaderController* Controller() const { return _controller.get(); }

    Engine::Event<bool> OnStatusUpdated;

private:
    void LoadedCallback(const std::string& sceneName);
    // Loaded in the engine and not on its way out.
    bool IsSceneInEngine(const std::string& sceneName);

    std::shared_ptr<LoadingQueryManager> _loadingQuery;
    SceneLoaderSettings* _sceneLoaderSettings = nullptr;
    std::shared_ptr<SceneLoaderSettings> settingsHold_;
    std::shared_ptr<LoadingProgressHandler> _loadingProgressHandler;
    std::shared_ptr<ILoadingBehaviour> _loadingBehaviour;
    std::shared_ptr<SceneLoaderController> _controller;
    std::map<std::string, std::shared_ptr<IAsyncOperation>> unloading_;
    Engine::EventToken activeToken_;
    Engine::EventToken statusToken_;
};

}  // namespace Packages::SceneLoader
