/*
 * Hands loads and unloads to the engine's current scene manager and logs each one. The
 * asynchronous calls return the engine's operation in a wrapper; LoadScene returns nothing, so its
 * caller can't follow progress or read an error here.
 */
#include "CommonCode/Packages/SceneLoader/SceneManagerBehaviour.h"

#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"

namespace Packages::SceneLoader {

std::shared_ptr<IAsyncOperation> SceneManagerBehaviour::CreateOperation(const SceneLoadingRequestData& request) {
    Engine::Debug::Log("[SceneManager] LoadSceneAsync " + request.sceneName);
    return std::make_shared<AsyncOperationWrapper>(
        Engine::SceneManager::Current().LoadSceneAsync(request.sceneName, request.mode));
}

void SceneManagerBehaviour::LoadScene(const SceneLoadingRequestData& request) {
    Engine::Debug::Log("[SceneManager] LoadScene " + request.sceneName);
    Engine::SceneManager::Current().LoadScene(request.sceneName, request.mode);
}

// Current is used without asking HasCurrent, so callers have to check first, as
// SceneLoaderModel::UnloadScene does.
std::shared_ptr<IAsyncOperation> SceneManagerBehaviour::UnloadSceneAsync(const std::string& sceneName) {
    Engine::Debug::Log("[SceneManager] UnloadSceneAsync " + sceneName);
    return std::make_shared<AsyncOperationWrapper>(Engine::SceneManager::Current().UnloadSceneAsync(sceneName));
}

}  // namespace Packages::SceneLoader
