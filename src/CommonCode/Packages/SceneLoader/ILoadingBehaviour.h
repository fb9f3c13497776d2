#pragma once
// How the loader reaches the engine's scene management.
#include <memory>
#include <string>

#include "CommonCode/Packages/SceneLoader/IAsyncOperation.h"
#include "CommonCode/Packages/SceneLoader/SceneLoadingRequestData.h"

namespace Packages::SceneLoader {

class ILoadingBehaviour {
public:
    virtual ~ILoadingBehaviour() = default;
    // Starts an asynchronous load; never null.
    virtual std::shared_ptr<IAsyncOperation> CreateOperation(const SceneLoadingRequestData& request) = 0;
    // Loads at once (the engine completes it at the end of the frame).
    virtual void LoadScene(const SceneLoadingRequestData& request) = 0;
    // Starts an asynchronous unload; the operation, or null when there is nothing to follow.
    virtual std::shared_ptr<IAsyncOperation> UnloadSceneAsync(const std::string& sceneName) = 0;
};

}  // namespace Packages::SceneLoader
