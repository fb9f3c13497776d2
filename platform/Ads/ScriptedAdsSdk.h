#pragma once
// The in-process ads SDK. Its initialization, load and show callbacks come from a worker thread of its
// own, in the order they were asked for, as a real SDK's may. Each placement follows its script (or
// the default one): the load succeeds or fails with an error and message, the show completes, is
// skipped, fails or is never answered, after the script's length in game seconds.
//
// The show length counts game time that the owner hands over with Pump(gameTime), once a frame, on
// the main thread. WaitIdle() lets a test wait (with a bound) until every callback asked for so far
// has been delivered, so what a frame sees never depends on the worker's timing.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Ads/IAdsSdk.h"
#include "platform/Core/BackendSlot.h"

namespace Platform {

class ScriptedAdsSdk : public IAdsSdk {
public:
    enum class ShowOutcome { Completed, Skipped, Failed, Never };
    struct PlacementScript {
        bool LoadSucceeds = true;
        AdsLoadError LoadError = AdsLoadError::NoFill;
        std::string LoadMessage = "No fill";
        ShowOutcome Show = ShowOutcome::Completed;
        AdsShowError ShowError = AdsShowError::VideoPlayerError;
        std::string ShowMessage = "Video player error";
        double ShowSeconds = 0.0;  // game seconds from the show to its answer
    };
    struct ShowRecord {
        std::string PlacementId;
        double GameTime = 0.0;  // game time when the show was asked
    };

    ScriptedAdsSdk() = default;
    ~ScriptedAdsSdk() override;
    ScriptedAdsSdk(const ScriptedAdsSdk&) = delete;
    ScriptedAdsSdk& operator=(const ScriptedAdsSdk&) = delete;

    // Scripting (any thread).
    void SetDefaultScript(PlacementScript script);
    void Script(const std::string& placementId, PlacementScript script);
    void SetInitializationFails(bool fails);

    // IAdsSdk
    void Initialize(const std::string& gameId, bool testMode,
                    std::weak_ptr<IAdsInitializationListener> listener) override;
    bool IsInitialized() const override;
    void Load(const std::string& placementId, std::weak_ptr<IAdsLoadListener> listener) override;
    void Show(const std::string& placementId, std::weak_ptr<IAdsShowListener> listener) override;
    void BannerLoad(const std::string& placementId) override;
    bool BannerIsLoaded() const override;
    void BannerShow(const std::string& placementId) override;
    void BannerHide() override;

    // Main thread, once a frame: shows whose length has passed are answered.
    void Pump(double gameTime);
    // True once every callback asked for so far has been delivered; false when the bound ran out.
    bool WaitIdle(std::chrono::milliseconds bound = std::chrono::milliseconds(30000));

    // What was asked (any thread).
    std::string GameId() const;
    bool TestMode() const;
    int InitializeCalls() const;
    int LoadCalls(const std::string& placementId) const;
    std::vector<ShowRecord> Shows() const;
    bool BannerShown() const;

private:
    struct PendingShow {
        std::string id;
        double due = 0.0;
        ShowOutcome outcome = ShowOutcome::Completed;
        std::weak_ptr<IAdsShowListener> listener;
    };
    PlacementScript ScriptOf(const std::string& placementId) const;  // under the lock
    void Post(std::function<void()> job);                            // under the lock
    void AnswerDue(double gameTime);                                 // under the lock
    void Run();
    void MakeHost();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    std::thread worker_;
    bool stopping_ = false;
    bool busy_ = false;

    PlacementScript default_;
    std::map<std::string, PlacementScript> scripts_;
    bool initFails_ = false;
    bool initialized_ = false;
    std::string gameId_;
    bool testMode_ = false;
    int initCalls_ = 0;
    std::map<std::string, int> loadCalls_;
    std::vector<ShowRecord> shows_;
    std::vector<PendingShow> pending_;
    double now_ = 0.0;
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;
};

// The ads SDK the game uses (Current, SetCurrent).
using AdsPlatform = BackendSlot<IAdsSdk, ScriptedAdsSdk>;
extern template class BackendSlot<IAdsSdk, ScriptedAdsSdk>;

}  // namespace Platform
