/*
 * Adapts the engine's scene operations to the loader's own interfaces, so that the model can also
 * work with another behaviour, such as one from a test. SceneManagerBehaviour keeps no state; what
 * lasts of an asynchronous load or unload is held in the wrapper it returns.
 */
#pragma once
// The loading behaviour over the engine's scene manager (the current one at each call).
#include <memory>

#include "CommonCode/Packages/SceneLoader/ILoadingBehaviour.h"
#include "engine/scenes/SceneOperation.h"

namespace Packages::SceneLoader {

// Wraps one engine scene operation.
class AsyncOperationWrapper : public IAsyncOperation {
public:
    explicit AsyncOperationWrapper(std::shared_ptr<Engine::SceneOperation> operation)
        : operation_(std::move(operation)) {}
    // A null operation reads as finished, with progress 1, priority 0 and the error "no
    // operation", so code waiting for IsDone ends instead of hanging.
    bool IsDone() const override { return !operation_ || operation_->IsDone(); }
    float Progress() const override { return operation_ ? operation_->Progress() : 1.0f; }
    int Priority() const override { return operation_ ? operation_->Priority() : 0; }
    std::string Error() const override { return operation_ ? operation_->Error() : std::string("no operation"); }
    // May be null; the wrapper keeps its share of the ownership.
    Engine::SceneOperation* Operation() const { return operation_.get(); }

private:
    std::shared_ptr<Engine::SceneOperation> operation_;
};

class SceneManagerBehaviour : public ILoadingBehaviour {
public:
    std::shared_ptr<IAsyncOperation> CreateOperation(const SceneLoadingRequestData& request) override;
    void LoadScene(const SceneLoadingRequestData& request) override;
    std::shared_ptr<IAsyncOperation> UnloadSceneAsync(const std::string& sceneName) override;
};

}  // namespace Packages::SceneLoader
