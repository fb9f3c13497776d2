#pragma once
// Shortcuts over the scene loader's model for game code. They never throw: an empty name, a missing
// model or queue and a scene that is already loaded or loading are logged and nothing is queued.
#include <functional>
#include <string>

#include "CommonCode/Packages/SceneLoader/SceneLoaderModel.h"
#include "engine/routines/Routine.h"
#include "engine/scenes/SceneOperation.h"

namespace Packages::SceneLoader {

class SceneLoaderExtension {
public:
    // Queues an asynchronous load straight on the queue (no status update when it starts).
    static void LoadSceneAsync(SceneLoaderModel* model, const std::string& sceneName, Engine::LoadSceneMode mode);
    // Queues a load with all request flags straight on the queue.
    static void LoadScene(SceneLoaderModel* model, const std::string& sceneName, Engine::LoadSceneMode mode,
                          bool isPreload, bool isAsync);
    // Queues a load through the model's LoadRequest unless the scene is loaded.
    static void AddRequest(SceneLoaderModel* model, const std::string& sceneName, Engine::LoadSceneMode mode,
                           bool isPreload, bool isAsync);
    // Loads through the engine, outside the loader, unless the engine reports the scene loaded.
    static void LoadSceneNoManage(SceneLoaderModel* model, const std::string& sceneName, Engine::LoadSceneMode mode);
    // A routine that waits one frame, then once per frame until the engine reports the scene loaded,
    // then calls onComplete. It loads nothing and waits without a time limit.
    static Engine::Routine LoadingAsync(std::string sceneToLoad, std::function<void()> onComplete);
};

}  // namespace Packages::SceneLoader
