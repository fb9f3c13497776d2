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
        : _operation(std::move(operation)) {}
    bool IsDone() const override { return !_operation || _operation->IsDone(); }
    float Progress() const override { return _operation ? _operation->Progress() : 1.0f; }
    int Priority() const override { return _operation ? _operation->Priority() : 0; }
    std::string Error() const override { return _operation ? _operation->Error() : std::string("no operation"); }
    Engine::SceneOperation* Operation() const { return _operation.get(); }

private:
    std::shared_ptr<Engine::SceneOperation> _operation;
};

class SceneManagerBehaviour : public ILoadingBehaviour {
public:
    std::shared_ptr<IAsyncOperation> CreateOperation(const SceneLoadingRequestData& request) override;
    void LoadScene(const SceneLoadingRequestData& request) override;
    std::shared_ptr<IAsyncOperation> UnloadSceneAsync(const std::string& sceneName) override;
};

}  // namespace Packages::SceneLoader
