/*
 * Checks a load and then either queues it on the model or hands it to the engine. LoadSceneAsync
 * and LoadScene reach past the model to its queue, AddRequest goes through LoadRequest and so
 * raises OnStatusUpdated, and LoadSceneNoManage leaves the model out. LoadingAsync just watches
 * the engine, so it can follow a load started elsewhere.
 */
#include "CommonCode/Packages/SceneLoader/SceneLoaderExtension.h"

#include "engine/log/Debug.h"
#include "engine/routines/Waits.h"
#include "engine/scenes/SceneManager.h"

namespace Packages::SceneLoader {

namespace {
// Asks the engine alone, so a scene that is merely queued counts as missing, unlike in
// SceneLoaderModel::IsLoaded.
bool EngineHas(const std::string& sceneName) {
    return Engine::SceneManager::HasCurrent() && Engine::SceneManager::Current().IsLoaded(sceneName);
}
}  // namespace

void SceneLoaderExtension::LoadSceneAsync(SceneLoaderModel* model, const std::string& sceneName,
                                          Engine::LoadSceneMode mode) {
    if (sceneName.empty()) {
        Engine::Debug::LogError("sceneName == null");
        return;
    }
    if (!model || !model->LoadingQuery()) {
        Engine::Debug::LogError(!model ? "SceneLoad model == null" : "model.LoadingQuery == null");
        return;
    }
    if (model->IsLoaded(sceneName)) {
        Engine::Debug::LogWarning("Scene " + sceneName + " is already loading");
        return;
    }
    model->LoadingQuery()->AddRequest(SceneLoadingRequestData(sceneName, mode, true));
}

void SceneLoaderExtension::LoadScene(SceneLoaderModel* model, const std::string& sceneName, Engine::LoadSceneMode mode,
                                     bool isPreload, bool isAsync) {
    if (sceneName.empty()) {
        Engine::Debug::LogError("sceneName == null");
        return;
    }
    if (!model) {
        Engine::Debug::LogException("SceneLoad model == null", "NullReferenceException");
        return;
    }
    if (!model->LoadingQuery()) {
        Engine::Debug::LogException("model.LoadingQuery == null", "NullReferenceException");
        return;
    }
    if (model->IsLoaded(sceneName)) {
        Engine::Debug::LogWarning("Scene " + sceneName + " is already loading");
        return;
    }
    // This method takes isPreload before isAsync, the request's constructor the reverse. Both are
    // bool, so a swap would compile without an error.
    model->LoadingQuery()->AddRequest(SceneLoadingRequestData(sceneName, mode, isAsync, isPreload));
}

void SceneLoaderExtension::AddRequest(SceneLoaderModel* model, const std::string& sceneName, Engine::LoadSceneMode mode,
                                      bool isPreload, bool isAsync) {
    // Gives up without a log line, unlike the two methods above.
    if (!model || model->IsLoaded(sceneName)) return;
    model->LoadRequest(SceneLoadingRequestData(sceneName, mode, isAsync, isPreload));
}

void SceneLoaderExtension::LoadSceneNoManage(SceneLoaderModel* /*model*/, const std::string& sceneName,
                                             Engine::LoadSceneMode mode) {
    if (!Engine::SceneManager::HasCurrent() || EngineHas(sceneName)) return;
    Engine::SceneManager::Current().LoadScene(sceneName, mode);
}

// The name is taken by value because the coroutine outlives the call; a reference could dangle
// after the first wait.
Engine::Routine SceneLoaderExtension::LoadingAsync(std::string sceneToLoad, std::function<void()> onComplete) {
    co_await Engine::NextFrame{};
    while (!EngineHas(sceneToLoad)) co_await Engine::NextFrame{};
    // Calling an empty std::function would throw.
    if (onComplete) onComplete();
}

}  // namespace Packages::SceneLoader
