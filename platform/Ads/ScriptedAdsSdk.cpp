/*
 * Plays an ads SDK from scripts, answering listeners from a worker thread instead of the calling
 * one. Initialize, Load and Show record the request under one mutex and queue a job with Post; Run
 * takes jobs off in order and calls the listeners. A show that has a length waits in a pending
 * list until Pump brings a game time that reaches its due time, and only then is its answer
 * queued. Load and Show report failure until an Initialize has succeeded.
 */
#include "platform/Ads/ScriptedAdsSdk.h"

#include <algorithm>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/tasks/MainThread.h"
#include "platform/Ads/AdsSdkRoutineHost.h"

namespace Platform {

ScriptedAdsSdk::~ScriptedAdsSdk() {
    {
        // The flag is set under the lock so that the worker cannot check it, miss the change and
        // then sleep through the notification.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // Joined after the lock is released, since the worker needs the mutex to wake and see the
    // flag. Jobs still queued at this point are dropped unrun.
    if (worker_.joinable()) worker_.join();
}

void ScriptedAdsSdk::SetDefaultScript(PlacementScript script) {
    std::lock_guard lock(mutex_);
    default_ = std::move(script);
}

void ScriptedAdsSdk::Script(const std::string& placementId, PlacementScript script) {
    std::lock_guard lock(mutex_);
    scripts_[placementId] = std::move(script);
}

void ScriptedAdsSdk::SetInitializationFails(bool fails) {
    std::lock_guard lock(mutex_);
    initFails_ = fails;
}

ScriptedAdsSdk::PlacementScript ScriptedAdsSdk::ScriptOf(const std::string& placementId) const {
    auto it = scripts_.find(placementId);
    // Returned by value, so a caller may alter its copy without touching the stored script.
    return it == scripts_.end() ? default_ : it->second;
}

void ScriptedAdsSdk::Post(std::function<void()> job) {
    jobs_.push_back(std::move(job));
    // The thread starts with the first job. The caller holds the mutex, so two callers cannot both
    // start one, and the new thread waits in Run until the caller lets go.
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    changed_.notify_all();
}

void ScriptedAdsSdk::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Checked before the queue, so stopping wins over jobs that are left.
        if (stopping_) return;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // The job has left the queue but not yet run; without this flag WaitIdle would see an
        // empty queue and return too early.
        busy_ = true;
        lock.unlock();
        job();  // listeners run without the lock: they may call back into the SDK
        lock.lock();
        busy_ = false;
        // Wakes WaitIdle, which shares this condition variable with the worker.
        changed_.notify_all();
    }
}

bool ScriptedAdsSdk::WaitIdle(std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    // Shows still pending are not counted: one that is not yet due has no job queued, so this can
    // return true before its answer.
    return changed_.wait_for(lock, bound, [this] { return jobs_.empty() && !busy_; });
}

void ScriptedAdsSdk::MakeHost() {
    // The SDK's routine host lives in the active scene, made on the main thread only.
    if (!Engine::MainThread::IsMainThread() || !Engine::Runtime::HasCurrent()) return;
    auto& runtime = Engine::Runtime::Current();
    // One host is enough, so a repeated Initialize adds no second one while the first is found.
    if (runtime.FindObjectOfType<AdsSdkRoutineHost>(true)) return;
    Engine::SceneObject::Create(AdsSdkRoutineHost::ObjectName)->AddComponent<AdsSdkRoutineHost>();
}

void ScriptedAdsSdk::Initialize(const std::string& gameId, bool testMode,
                                std::weak_ptr<IAdsInitializationListener> listener) {
    MakeHost();
    std::lock_guard lock(mutex_);
    ++initCalls_;
    gameId_ = gameId;
    testMode_ = testMode;
    const bool fails = initFails_ || gameId.empty();
    // Set at once, before the callback is delivered, so a Load made straight after a successful
    // Initialize already follows its script.
    if (!fails) initialized_ = true;
    Post([listener = std::move(listener), fails] {
        if (auto l = listener.lock()) {
            if (fails)
                l->OnInitializationFailed(AdsInitializationError::InvalidArgument, "Initialization failed");
            else
                l->OnInitializationComplete();
        }
    });
}

bool ScriptedAdsSdk::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void ScriptedAdsSdk::Load(const std::string& placementId, std::weak_ptr<IAdsLoadListener> listener) {
    std::lock_guard lock(mutex_);
    ++loadCalls_[placementId];
    PlacementScript script = ScriptOf(placementId);
    if (!initialized_) {
        script.LoadSucceeds = false;
        script.LoadError = AdsLoadError::InitializeFailed;
        script.LoadMessage = "Not initialized";
    }
    Post([listener = std::move(listener), placementId, script] {
        if (auto l = listener.lock()) {
            if (script.LoadSucceeds)
                l->OnAdsAdLoaded(placementId);
            else
                l->OnAdsFailedToLoad(placementId, script.LoadError, script.LoadMessage);
        }
    });
}

void ScriptedAdsSdk::Show(const std::string& placementId, std::weak_ptr<IAdsShowListener> listener) {
    // The game asks on the main thread: the frame's own game time.
    const double at = Engine::Runtime::HasCurrent() ? Engine::Runtime::Current().Time().time : -1.0;
    std::lock_guard lock(mutex_);
    if (at >= 0.0) now_ = std::max(now_, at);
    shows_.push_back({placementId, now_});
    PlacementScript script = ScriptOf(placementId);
    if (!initialized_) {
        Post([listener = std::move(listener), placementId] {
            if (auto l = listener.lock())
                l->OnAdsShowFailure(placementId, AdsShowError::NotInitialized, "Not initialized");
        });
        return;
    }
    // The listener is copied here because the pending entry below still needs it. Queued before
    // any answer, the start reaches the listener first.
    Post([listener, placementId] {
        if (auto l = listener.lock()) l->OnAdsShowStart(placementId);
    });
    if (script.Show == ShowOutcome::Never) return;
    // The outcome is fixed now, while the error and message of a failed show are looked up when it
    // is answered.
    pending_.push_back({placementId, now_ + script.ShowSeconds, script.Show, std::move(listener)});
    if (script.ShowSeconds <= 0.0) AnswerDue(now_);  // answered at once, without waiting for a frame
}

void ScriptedAdsSdk::Pump(double gameTime) {
    std::lock_guard lock(mutex_);
    AnswerDue(gameTime);
}

void ScriptedAdsSdk::AnswerDue(double gameTime) {
    now_ = gameTime;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due > now_) {
            ++it;
            continue;
        }
        // Moved out before the erase, which destroys the entry and returns the next one to look
        // at.
        PendingShow show = std::move(*it);
        it = pending_.erase(it);
        const PlacementScript script = ScriptOf(show.id);
        Post([show, script] {
            auto l = show.listener.lock();
            if (!l) return;
            if (show.outcome == ShowOutcome::Failed)
                l->OnAdsShowFailure(show.id, script.ShowError, script.ShowMessage);
            else
                l->OnAdsShowComplete(show.id, show.outcome == ShowOutcome::Skipped ? AdsShowCompletionState::Skipped
                                                                                   : AdsShowCompletionState::Completed);
        });
    }
}

void ScriptedAdsSdk::BannerLoad(const std::string&) {
    std::lock_guard lock(mutex_);
    // Loading before initialization leaves the banner unloaded, and BannerShow then shows nothing.
    bannerLoaded_ = initialized_;
}

bool ScriptedAdsSdk::BannerIsLoaded() const {
    std::lock_guard lock(mutex_);
    return bannerLoaded_;
}

void ScriptedAdsSdk::BannerShow(const std::string&) {
    std::lock_guard lock(mutex_);
    bannerShown_ = bannerLoaded_;
}

void ScriptedAdsSdk::BannerHide() {
    std::lock_guard lock(mutex_);
    bannerShown_ = false;
}

std::string ScriptedAdsSdk::GameId() const {
    std::lock_guard lock(mutex_);
    return gameId_;
}

bool ScriptedAdsSdk::TestMode() const {
    std::lock_guard lock(mutex_);
    return testMode_;
}

int ScriptedAdsSdk::InitializeCalls() const {
    std::lock_guard lock(mutex_);
    return initCalls_;
}

int ScriptedAdsSdk::LoadCalls(const std::string& placementId) const {
    std::lock_guard lock(mutex_);
    auto it = loadCalls_.find(placementId);
    return it == loadCalls_.end() ? 0 : it->second;
}

std::vector<ScriptedAdsSdk::ShowRecord> ScriptedAdsSdk::Shows() const {
    std::lock_guard lock(mutex_);
    return shows_;
}

bool ScriptedAdsSdk::BannerShown() const {
    std::lock_guard lock(mutex_);
    return bannerShown_;
}

// The header declares this instantiation extern, so its one definition has to be here for other
// units to link.
template class BackendSlot<IAdsSdk, ScriptedAdsSdk>;

}  // namespace Platform
