/*
 * Takes scene requests from a queue and follows the asynchronous ones to their end. AddRequest
 * filters by scene name and starts a pass, which empties the queue, and each asynchronous load
 * then polls its operation once a frame until Finish removes it and tells the listeners. Passes
 * can overlap, since a new request starts its own while earlier ones still wait; they share the
 * queue, the running list and the progress map, and nothing here locks them.
 */
#include "CommonCode/Packages/SceneLoader/LoadingQueryManager.h"

#include <algorithm>
#include <exception>

#include "engine/log/Debug.h"
#include "engine/routines/Waits.h"
#include "engine/scenes/SceneOperation.h"

namespace Packages::SceneLoader {

LoadingQueryManager::LoadingQueryManager(std::shared_ptr<LoadingProgressHandler> progressHandler,
                                         std::shared_ptr<ILoadingBehaviour> loadingBehaviour,
                                         std::function<bool(const std::string&)> isSceneLoaded)
    : _progressHandler(std::move(progressHandler)),
      _loadingBehaviour(std::move(loadingBehaviour)),
      _isSceneLoaded(std::move(isSceneLoaded)) {}

bool LoadingQueryManager::IsQueued(const std::string& sceneName) const {
    return std::any_of(_requestsQueue.begin(), _requestsQueue.end(),
                       [&](const SceneLoadingRequestData& r) { return r.sceneName == sceneName; });
}

bool LoadingQueryManager::IsRunning(const std::string& sceneName) const {
    return std::any_of(_running.begin(), _running.end(),
                       [&](const Running& r) { return r.request.sceneName == sceneName; });
}

// An immediate load is pending until the engine reports the scene loaded.
void LoadingQueryManager::PrunePendingImmediate() {
    // Without the probe nothing could ever show that a load has landed, so the names are dropped;
    // kept, they would refuse those scenes for good.
    if (!_isSceneLoaded) {
        pendingImmediate_.clear();
        return;
    }
    std::erase_if(pendingImmediate_, [&](const std::string& name) { return _isSceneLoaded(name); });
}

bool LoadingQueryManager::IsLoading(const std::string& sceneName) {
    PrunePendingImmediate();
    return IsQueued(sceneName) || IsRunning(sceneName) ||
           std::find(pendingImmediate_.begin(), pendingImmediate_.end(), sceneName) != pendingImmediate_.end();
}

void LoadingQueryManager::AddRequest(const SceneLoadingRequestData& request) {
    Engine::Debug::Log("[SceneLoader] -> Add  '" + request.sceneName + "'");
    // IsLoading turns false once a load has finished, so the probe is what refuses a scene that is
    // already there. Without a probe such a repeat is queued again.
    if (IsLoading(request.sceneName) || (_isSceneLoaded && _isSceneLoaded(request.sceneName))) {
        Engine::Debug::LogWarning("Scene " + request.sceneName + " is already loading");
        return;
    }
    _requestsQueue.push_back(request);
    TryLoadQueue();
}

void LoadingQueryManager::TryLoadQueue() {
    std::erase_if(passes_, [](const Engine::Task<>& t) { return t.IsDone(); });
    // The pass runs up to its first wait inside this call, so only one that still has loads to
    // wait for is kept.
    Engine::Task<> pass = Loading();
    if (!pass.IsDone()) passes_.push_back(std::move(pass));
}

void LoadingQueryManager::UpdateOperation(Engine::AsyncOperation& operation, const SceneLoadingRequestData& request) {
    // Only scene operations can hold back activation; others get just the priority.
    if (auto* scene = dynamic_cast<Engine::SceneOperation*>(&operation)) scene->SetAllowActivation(!request.IsPreload);
    operation.SetPriority(request.Priority);
}

Engine::Task<> LoadingQueryManager::Loading() {
    // Empty when no shared_ptr owns the manager; LoadOne then ends at once, with no progress and
    // no Finish.
    std::weak_ptr<LoadingQueryManager> weak = weak_from_this();
    std::vector<Engine::Task<>> loads;
    while (!_requestsQueue.empty()) {
        // Taken off the queue before anything is called, so a listener that adds a request from
        // inside this loop starts a nested pass over the rest without loading this one twice.
        SceneLoadingRequestData request = std::move(_requestsQueue.front());
        _requestsQueue.pop_front();
        if (!request.IsAsync) {
            try {
                _loadingBehaviour->LoadScene(request);
                // Reached only when LoadScene did not throw, so a failed immediate load does not
                // block a later request for the same scene. Immediate loads never reach Finish and
                // raise no event.
                pendingImmediate_.push_back(request.sceneName);
            } catch (const std::exception& ex) {
                Engine::Debug::LogError("[SceneLoader] Scene '" + request.sceneName +
                                        "' could not be loaded: " + ex.what());
            }
            continue;
        }
        std::shared_ptr<IAsyncOperation> operation;
        try {
            operation = _loadingBehaviour->CreateOperation(request);
        } catch (const std::exception& ex) {
            Engine::Debug::LogError("[SceneLoader] Scene '" + request.sceneName +
                                    "' could not be loaded: " + ex.what());
        }
        std::uint64_t id = _nextId++;
        if (!operation) {
            // counts as a finished load, so listeners see the status go back to idle
            Finish(id, request.sceneName, nullptr);
            continue;
        }
        // entered before its task starts: an operation that is already done finishes inside it
        _running.push_back({id, request, operation});
        loads.push_back(LoadOne(weak, id, request.sceneName, operation));
    }
    if (loads.empty()) co_return;
    // The manager may be destroyed during this wait, so members are reached only through the weak
    // reference afterwards.
    co_await Engine::WhenAll(std::move(loads));
    if (auto self = weak.lock()) self->_runningProgresses.clear();
}

// Static and with parameters by value, because the task outlives the call that started it. Each
// strong reference sits in its own block that closes before the wait; held across it, the
// reference would keep the manager alive until the load ends.
Engine::Task<> LoadingQueryManager::LoadOne(std::weak_ptr<LoadingQueryManager> weak, std::uint64_t id,
                                            std::string sceneName, std::shared_ptr<IAsyncOperation> operation) {
    {
        auto self = weak.lock();
        if (!self) co_return;
        self->UpdateProgress(id, 0.0f);
    }
    while (!operation->IsDone()) {
        {
            auto self = weak.lock();
            if (!self) co_return;
            self->UpdateProgress(id, operation->Progress());
        }
        co_await Engine::NextFrame{};
    }
    if (auto self = weak.lock()) self->Finish(id, sceneName, operation.get());
}

void LoadingQueryManager::Finish(std::uint64_t id, const std::string& sceneName, const IAsyncOperation* operation) {
    // Removed before the event is raised, so a listener that asks IsActive or RunningCount no
    // longer counts this load.
    std::erase_if(_running, [&](const Running& r) { return r.id == id; });
    _runningProgresses.erase(id);
    if (!operation) {
        Engine::Debug::LogError("[SceneLoader] Scene '" + sceneName + "' failed to load: no operation");
    } else if (std::string error = operation->Error(); !error.empty()) {
        Engine::Debug::LogError("[SceneLoader] Scene '" + sceneName + "' failed to load: " + error);
    }
    // A throwing listener is logged here; otherwise, for a load without an operation, the
    // exception would leave the pass with requests still queued.
    try {
        OnAsyncSceneLoaded.Raise(sceneName);
    } catch (const std::exception& ex) {
        Engine::Debug::LogException(ex);
    }
}

// The entry is written first, so the divisor is at least 1. Finished loads drop out of the mean,
// which can therefore fall: loads at 0.9 and 0.5 report 0.7, and once the first is done the other
// reports 0.5. A new load enters at 0 and pulls it down too.
void LoadingQueryManager::UpdateProgress(ReporterId reporter, float value) {
    _runningProgresses[reporter] = value;
    float sum = 0.0f;
    for (const auto& [key, v] : _runningProgresses) sum += v;
    float mean = sum / static_cast<float>(_runningProgresses.size());
    if (_progressHandler) _progressHandler->Report(LoadingProgress{mean});
}

}  // namespace Packages::SceneLoader
