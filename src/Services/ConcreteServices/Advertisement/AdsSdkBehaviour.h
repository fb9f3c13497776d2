#pragma once
// The ads back-end over the platform's ads SDK (Platform::AdsPlatform), and the SDK's listener.
//
// - The SDK's callbacks may come from any thread: the load and show callbacks only write the two
//   locked maps (loaded placements, show statuses); the initialization-complete callback and every
//   SDK initialization go through a locked action queue that the pump drains on the main thread, on
//   GameEngineEventListener::OnUpdate.
// - Request(placementId) runs on the main thread and polls the maps once a frame: not initialized
//   answers "NOT_INITIALIZED" (and queues an initialization); the placement's ad is loaded unless
//   one is (a loaded ad serves one show); a second request while the placement shows answers
//   "Can't show multiple"; the show waits for the placement's Delay (game seconds); the answer is the
//   show's result (a skipped ad is a success with Skipped). A load or show the SDK never answers ends
//   failed "Timeout" after the settings' LoadTimeout / ShowTimeout (unscaled seconds); the show's
//   status goes with it, so a later request can show the placement, and a late SDK callback finds
//   no status and changes nothing.
// - The caller keeps the back-end alive while a request runs (the ads service does).
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Services/ConcreteServices/Advertisement/AbstractAdvertiseBehaviour.h"
#include "Services/ConcreteServices/Advertisement/AdsSdkSettings.h"
#include "platform/Ads/IAdsSdk.h"

namespace Services::ConcreteServices::Advertisement {

class AdsSdkBehaviour : public AbstractAdvertiseBehaviour {
public:
    AdsSdkBehaviour();
    ~AdsSdkBehaviour() override;

    bool InjectSettings(const Core::ServiceSettings* serviceSettings) override;
    bool IsEnoughSettings(const Core::ServiceSettings* serviceSettings,
                          std::vector<std::exception_ptr>* exceptions) override;
    Engine::Task<bool> Initialize() override;
    Engine::Task<Core::Callback<AdsData>> Request(std::string placementId) override;
    Engine::Task<Core::Callback<>> Cancel(std::string placementId) override;
    // Shows or hides the SDK's banner of a placement; nothing in the game starts it.
    Engine::Task<Core::Callback<>> Banner(std::string placementId, bool show);

    // SDK callbacks (any thread).
    void OnInitializationComplete();
    void OnInitializationFailed(Platform::AdsInitializationError error, const std::string& message);
    void OnAdsAdLoaded(const std::string& placementId);
    void OnAdsFailedToLoad(const std::string& placementId, Platform::AdsLoadError error, const std::string& message);
    void OnAdsShowFailure(const std::string& placementId, Platform::AdsShowError error, const std::string& message);
    void OnAdsShowComplete(const std::string& placementId, Platform::AdsShowCompletionState state);

    // Main thread: runs the queued actions until the queue is empty.
    void Pump();
    const std::optional<AdsSdkSettings>& Settings() const { return _settings; }
    bool HasShowStatus(const std::string& placementId) const;
    // Drops a placement's show status (what an SDK reset does to a show in progress).
    void RemoveShowStatus(const std::string& placementId);

    static AdsResult Convert(Platform::AdsShowCompletionState state);

private:
    class Listener;

    void Enqueue(std::function<void()> action);
    void SubscribePump();
    void QueueInitialization();
    void Initialization();
    void LoadPlacement(const std::string& placementId);
    std::optional<Core::Callback<>> LoadedEntry(const std::string& placementId) const;
    void RemoveLoaded(const std::string& placementId);
    // False when the placement already has a status.
    bool AddShowStatus(const std::string& placementId, const AdsShowStatus& status);
    std::optional<AdsShowStatus> ShowStatus(const std::string& placementId) const;
    Core::Callback<AdsData> Fail(const std::string& placementId, const std::string& error);

    std::optional<AdsSdkSettings> _settings;
    bool _isBannerInProcess = false;
    std::shared_ptr<Listener> listener_;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
    bool pumpSubscribed_ = false;

    mutable std::mutex queueMutex_;
    std::deque<std::function<void()>> queue_;
    mutable std::mutex mapsMutex_;
    std::map<std::string, Core::Callback<>> loaded_;
    std::map<std::string, AdsShowStatus> statuses_;
};

ENGINE_TYPE(AdsSdkBehaviour, "Services.ConcreteServices.Advertisement.AdsSdkBehaviour")
    .Base<AbstractAdvertiseBehaviour>();

}  // namespace Services::ConcreteServices::Advertisement
