#pragma once
// The load queue. AddRequest queues a request and runs a loading pass at once: immediate loads go to
// the engine untracked, asynchronous ones run side by side, each with a per-load task that reports its
// progress every frame; the mean of the running loads' progress goes to the progress handler.
//
// A finished load (also one that failed: unknown scene, a builder that threw) leaves the running set
// and raises OnAsyncSceneLoaded, so the loading status always goes back to idle. A request for a scene
// that is already queued, loading or loaded is refused with a warning.
//
// Hold it in a shared_ptr: its tasks keep only a weak reference and stop when it is gone.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Packages/SceneLoader/ILoadingBehaviour.h"
#include "CommonCode/Packages/SceneLoader/LoadingProgressHandler.h"
#include "CommonCode/Packages/SceneLoader/SceneLoadingRequestData.h"
#include "engine/core/AsyncOperation.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace Packages::SceneLoader {

class LoadingQueryManager : public std::enable_shared_from_this<LoadingQueryManager> {
public:
    // `isSceneLoaded` answers whether the engine holds a scene of that name that is not being unloaded;
    // without it only queued and running requests are refused.
    LoadingQueryManager(std::shared_ptr<LoadingProgressHandler> progressHandler,
                        std::shared_ptr<ILoadingBehaviour> loadingBehaviour,
                        std::function<bool(const std::string&)> isSceneLoaded = {});
    LoadingQueryManager(const LoadingQueryManager&) = delete;
    LoadingQueryManager& operator=(const LoadingQueryManager&) = delete;

    void AddRequest(const SceneLoadingRequestData& request);
    // A request of that name is queued, loading asynchronously, or handed to the engine for an
    // immediate load that has not taken effect yet.
    bool IsLoading(const std::string& sceneName);
    // At least one asynchronous load is running.
    bool IsActive() const { return !_running.empty(); }
    std::size_t RunningCount() const { return _running.size(); }

    // Runs a loading pass over whatever is queued.
    void TryLoadQueue();
    // Allow-activation becomes the negation of IsPreload, the priority the request's Priority.
    static void UpdateOperation(Engine::AsyncOperation& operation, const SceneLoadingRequestData& request);

    Engine::Event<std::string> OnAsyncSceneLoaded;

private:
    using ReporterId = std::uint64_t;
    struct Running {
        std::uint64_t id = 0;
        SceneLoadingRequestData request;
        std::shared_ptr<IAsyncOperation> operation;
    };

    bool IsQueued(const std::string& sceneName) const;
    bool IsRunning(const std::string& sceneName) const;
    void PrunePendingImmediate();
    Engine::Task<> Loading();
    static Engine::Task<> LoadOne(std::weak_ptr<LoadingQueryManager> self, std::uint64_t id, std::string sceneName,
                                  std::shared_ptr<IAsyncOperation> operation);
    void UpdateProgress(ReporterId reporter, float value);
    void Finish(std::uint64_t id, const std::string& sceneName, const IAsyncOperation* operation);

    std::shared_ptr<LoadingProgressHandler> _progressHandler;
    std::shared_ptr<ILoadingBehaviour> _loadingBehaviour;
    std::function<bool(const std::string&)> _isSceneLoaded;
    std::deque<SceneLoadingRequestData> _requestsQueue;
    std::vector<Running> _running;
    std::map<ReporterId, float> _runningProgresses;
    std::vector<std::string> pendingImmediate_;
    std::vector<Engine::Task<>> passes_;
    std::uint64_t _nextId = 1;
};

}  // namespace Packages::SceneLoader
