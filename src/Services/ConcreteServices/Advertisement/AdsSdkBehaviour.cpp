/*
 * Drives an ads SDK: initializes it, preloads the configured placements and runs each show request
 * as a coroutine. The SDK answers through Listener, which passes calls on to the back-end; results
 * land in two maps under one mutex, loaded_ for ended loads and statuses_ for shows, and Request
 * polls them frame by frame. Initialization and preloads go through a queue that Pump drains on
 * update, so SDK callbacks do not start that work themselves.
 */
#include "Services/ConcreteServices/Advertisement/AdsSdkBehaviour.h"

#include <stdexcept>
#include <utility>

#include "Services/Core/GameEngineEventListener.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "platform/Ads/ScriptedAdsSdk.h"

namespace Services::ConcreteServices::Advertisement {

using Core::Callback;

namespace {
constexpr const char* kLog = "[AdvertisementManager]";
}

// Forwards the SDK's callbacks while the back-end lives; the back-end's destructor waits for a
// callback in progress and cuts the link.
class AdsSdkBehaviour::Listener : public Platform::IAdsInitializationListener,
                                  public Platform::IAdsLoadListener,
                                  public Platform::IAdsShowListener {
public:
    explicit Listener(AdsSdkBehaviour* owner) : owner_(owner) {}
    void Cut() {
        std::lock_guard lock(mutex_);
        owner_ = nullptr;
    }
    void OnInitializationComplete() override {
        Call([](AdsSdkBehaviour& o) { o.OnInitializationComplete(); });
    }
    void OnInitializationFailed(Platform::AdsInitializationError error, const std::string& message) override {
        Call([&](AdsSdkBehaviour& o) { o.OnInitializationFailed(error, message); });
    }
    void OnAdsAdLoaded(const std::string& id) override {
        Call([&](AdsSdkBehaviour& o) { o.OnAdsAdLoaded(id); });
    }
    void OnAdsFailedToLoad(const std::string& id, Platform::AdsLoadError error, const std::string& message) override {
        Call([&](AdsSdkBehaviour& o) { o.OnAdsFailedToLoad(id, error, message); });
    }
    void OnAdsShowFailure(const std::string& id, Platform::AdsShowError error, const std::string& message) override {
        Call([&](AdsSdkBehaviour& o) { o.OnAdsShowFailure(id, error, message); });
    }
    // A start needs no record: Request marks the placement in progress before it calls Show.
    void OnAdsShowStart(const std::string&) override {}
    void OnAdsShowClick(const std::string&) override {}
    void OnAdsShowComplete(const std::string& id, Platform::AdsShowCompletionState state) override {
        Call([&](AdsSdkBehaviour& o) { o.OnAdsShowComplete(id, state); });
    }

private:
    template <class F>
    void Call(F&& f) {
        // Held for the whole callback, not just the null test, so Cut cannot return while the
        // owner is in use. The mutex is not recursive: a callback must not lead to another one on
        // the same thread, which is a reason to queue SDK calls rather than make them from here.
        std::lock_guard lock(mutex_);
        if (owner_) f(*owner_);
    }
    std::mutex mutex_;
    AdsSdkBehaviour* owner_;
};

// Shared ownership lets a holder of the listener outlive the back-end; after Cut its calls simply
// do nothing.
AdsSdkBehaviour::AdsSdkBehaviour() : listener_(std::make_shared<Listener>(this)) {}

// Runs before the members are destroyed, so a callback in progress on another thread still finds
// the maps, the queue and their mutexes alive.
AdsSdkBehaviour::~AdsSdkBehaviour() { listener_->Cut(); }

// A state other than the two listed reads as Failed, so an unknown outcome does not count as a
// watched ad.
AdsResult AdsSdkBehaviour::Convert(Platform::AdsShowCompletionState state) {
    switch (state) {
        case Platform::AdsShowCompletionState::Skipped: return AdsResult::Skipped;
        case Platform::AdsShowCompletionState::Completed: return AdsResult::Finished;
        default: return AdsResult::Failed;
    }
}

// The action runs later, inside Pump, in the order of queueing; the mutex allows adding from
// another thread meanwhile.
void AdsSdkBehaviour::Enqueue(std::function<void()> action) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(action));
}

void AdsSdkBehaviour::Pump() {
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(queueMutex_);
            if (queue_.empty()) return;
            action = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs with the lock released, because actions call Enqueue themselves and would block on
        // a held mutex. What they add runs in the same Pump: the completion action queues one load
        // per placement, and those start before the loop ends. An action that kept queueing itself
        // would hold the loop forever.
        action();
    }
}

void AdsSdkBehaviour::SubscribePump() {
    // Once: the service asks through both InjectSettings and Initialize.
    if (pumpSubscribed_) return;
    pumpSubscribed_ = true;
    Core::GameEngineEventListener::Instance().OnUpdate.Add(life_, [this] { Pump(); });
}

void AdsSdkBehaviour::Initialization() {
    const std::string projectId = _settings ? _settings->ProjectId : std::string();
    const bool testMode = _settings && _settings->IsTestMode;
    Platform::AdsPlatform::Current()->Initialize(projectId, testMode, listener_);
}

void AdsSdkBehaviour::QueueInitialization() {
    Enqueue([this] { Initialization(); });
}

bool AdsSdkBehaviour::InjectSettings(const Core::ServiceSettings* serviceSettings) {
    auto settings = serviceSettings ? serviceSettings->GetSetting<AdsSdkSettings>() : nullptr;
    if (!settings) return false;
    // Stored before the initialization is queued, since Initialization reads the project id and
    // test mode from here when it runs.
    _settings = *settings;
    SubscribePump();
    QueueInitialization();
    return true;
}

// True means that initialization was queued, not that it is done; Request asks the SDK about its
// state itself.
Engine::Task<bool> AdsSdkBehaviour::Initialize() {
    SubscribePump();
    QueueInitialization();
    return Engine::FromResult(true);
}

bool AdsSdkBehaviour::IsEnoughSettings(const Core::ServiceSettings* serviceSettings,
                                       std::vector<std::exception_ptr>* exceptions) {
    // Stands in when the caller passes no list. A list that is passed is emptied first, so it ends
    // up holding only this check's finding.
    std::vector<std::exception_ptr> local;
    std::vector<std::exception_ptr>& list = exceptions ? *exceptions : local;
    list.clear();
    auto settings = serviceSettings ? serviceSettings->GetSetting<AdsSdkSettings>() : nullptr;
    if (!settings) {
        list.push_back(std::make_exception_ptr(std::runtime_error("Can't find AdsSdkSettings")));
        return false;
    }
    // npos comes back both for an empty id and for one made of blanks alone, so an id of two
    // spaces is refused too.
    if (settings->ProjectId.find_first_not_of(" \t\r\n") == std::string::npos) {
        list.push_back(std::make_exception_ptr(std::runtime_error("Project Id is empty")));
        return false;
    }
    return true;
}

void AdsSdkBehaviour::OnInitializationComplete() {
    // The settings are read when Pump runs this, not inside the SDK's callback; without settings
    // nothing is preloaded.
    Enqueue([this] {
        if (!_settings) return;
        for (const PlacementData& placement : _settings->Placements) {
            // A copy for the capture: a reference into the placement list could dangle if the
            // settings were replaced before the action ran.
            const std::string id = placement.Placement;
            Enqueue([this, id] { LoadPlacement(id); });
        }
    });
}

// Only logs. The next Request that finds the SDK uninitialized queues another try.
void AdsSdkBehaviour::OnInitializationFailed(Platform::AdsInitializationError error, const std::string& message) {
    Engine::Debug::LogException(std::runtime_error(
        std::string(kLog) + " Initialization failed: " + Engine::TypeRegistry::EnumName(error) + " " + message));
}

void AdsSdkBehaviour::LoadPlacement(const std::string& placementId) {
    Platform::AdsPlatform::Current()->Load(placementId, listener_);
}

void AdsSdkBehaviour::OnAdsAdLoaded(const std::string& placementId) {
    Engine::Debug::Log(std::string(kLog) + " Load complete " + placementId);
    std::lock_guard lock(mapsMutex_);
    // An entry, success or failure, means that the load has ended, and it is what a waiting
    // Request looks for. A newer result replaces an older one.
    loaded_.insert_or_assign(placementId, Callback<>::Success());
}

void AdsSdkBehaviour::OnAdsFailedToLoad(const std::string& placementId, Platform::AdsLoadError error,
                                        const std::string& message) {
    Engine::Debug::LogError(std::string(kLog) + " Load failure: " + message + " " +
                            Engine::TypeRegistry::EnumName(error) + " : " + placementId + " ");
    std::lock_guard lock(mapsMutex_);
    loaded_.insert_or_assign(placementId, Callback<>::Failed(message));
}

void AdsSdkBehaviour::OnAdsShowFailure(const std::string& placementId, Platform::AdsShowError error,
                                       const std::string& message) {
    std::lock_guard lock(mapsMutex_);
    auto it = statuses_.find(placementId);
    // A callback for an entry already removed, for instance by a timeout, is dropped. Creating one
    // here would make the next request for the placement answer "Can't show multiple".
    if (it == statuses_.end()) return;
    Engine::Debug::LogError(std::string(kLog) + " Show failure " + message + " " +
                            Engine::TypeRegistry::EnumName(error) + " " + placementId);
    // Clearing IsInProgress is what ends the wait in Request.
    it->second = AdsShowStatus{false, AdsResult::Failed, message};
}

void AdsSdkBehaviour::OnAdsShowComplete(const std::string& placementId, Platform::AdsShowCompletionState state) {
    std::lock_guard lock(mapsMutex_);
    auto it = statuses_.find(placementId);
    if (it == statuses_.end()) return;
    Engine::Debug::Log(std::string(kLog) + " Show complete " + placementId);
    it->second = AdsShowStatus{false, Convert(state), it->second.Error};
}

// Empty means that no load has ended yet, which differs from a failed entry. The result is
// returned by value, so callers hold no lock while they wait for frames.
std::optional<Callback<>> AdsSdkBehaviour::LoadedEntry(const std::string& placementId) const {
    std::lock_guard lock(mapsMutex_);
    auto it = loaded_.find(placementId);
    if (it == loaded_.end()) return std::nullopt;
    return it->second;
}

void AdsSdkBehaviour::RemoveLoaded(const std::string& placementId) {
    std::lock_guard lock(mapsMutex_);
    loaded_.erase(placementId);
}

bool AdsSdkBehaviour::AddShowStatus(const std::string& placementId, const AdsShowStatus& status) {
    std::lock_guard lock(mapsMutex_);
    // emplace leaves an existing entry untouched and answers false, so testing and claiming are
    // one step under the lock and a placement has one show at a time.
    return statuses_.emplace(placementId, status).second;
}

std::optional<AdsShowStatus> AdsSdkBehaviour::ShowStatus(const std::string& placementId) const {
    std::lock_guard lock(mapsMutex_);
    auto it = statuses_.find(placementId);
    if (it == statuses_.end()) return std::nullopt;
    return it->second;
}

bool AdsSdkBehaviour::HasShowStatus(const std::string& placementId) const {
    return ShowStatus(placementId).has_value();
}

void AdsSdkBehaviour::RemoveShowStatus(const std::string& placementId) {
    std::lock_guard lock(mapsMutex_);
    statuses_.erase(placementId);
}

// Both hooks run before the caller receives the answer, OnRequestFinished ahead of OnFailed.
Callback<AdsData> AdsSdkBehaviour::Fail(const std::string& placementId, const std::string& error) {
    Callback<AdsData> answer(false, AdsData{AdsResult::Failed, placementId}, error);
    InvokeOnRequestFinished();
    InvokeOnFailed(Callback<>::Failed(error));
    return answer;
}

// placementId is taken by value because the coroutine outlives the call: a reference could dangle
// after the first suspension.
Engine::Task<Callback<AdsData>> AdsSdkBehaviour::Request(std::string placementId) {
    if (!Platform::AdsPlatform::Current()->IsInitialized()) {
        // Queues a try and answers at once without calling a hook; the caller has to ask again
        // once the SDK is ready.
        QueueInitialization();
        co_return Callback<AdsData>(false, AdsData{AdsResult::Failed, placementId}, "NOT_INITIALIZED");
    }
    // Stays 0 for a placement that is not configured; with duplicates the first one's delay
    // counts.
    float delay = 0.0f;
    if (_settings)
        for (const PlacementData& placement : _settings->Placements)
            if (placement.Placement == placementId) {
                delay = placement.Delay;
                break;
            }
    // The delay counts from the request, not from the end of the load: asked at 10 s with a delay
    // of 3, the show is due at 13 s. A load ending at 12 s leaves 1 s to wait, one ending at 15 s
    // none.
    const double showTime = Engine::Time::GameTimeDouble() + delay;
    InvokeOnRequest(OnRequestData{delay});
    const double loadTimeout = _settings ? _settings->LoadTimeout : AdsSdkSettings().LoadTimeout;
    const double showTimeout = _settings ? _settings->ShowTimeout : AdsSdkSettings().ShowTimeout;

    const auto entry = LoadedEntry(placementId);
    if (!entry || !entry->IsSuccess()) {
        // An old failure has to go first, or the loop below would take it for the result of the
        // new load.
        RemoveLoaded(placementId);
        LoadPlacement(placementId);
        // Load and show timeouts are counted on the real-time clock, whereas the show delay runs
        // on the game-time clock.
        const double loadStart = Engine::Time::RealTimeDouble();
        std::optional<Callback<>> loaded;
        // The entry is looked up before the timeout is tested, so a result that arrived by this
        // frame still counts even when the time is up.
        while (!(loaded = LoadedEntry(placementId))) {
            if (Engine::Time::RealTimeDouble() - loadStart >= loadTimeout) {
                Engine::Debug::LogError(std::string(kLog) + " Load of " + placementId + " timed out");
                co_return Fail(placementId, "Timeout");
            }
            co_await Engine::NextFrame{};
        }
        if (!loaded->IsSuccess()) {
            InvokeOnFailed(*loaded);
            InvokeOnRequestFinished();
        }
    }
    RemoveLoaded(placementId);  // a loaded ad serves one show

    // Claimed before the delay is waited out, so a second request in that time is refused. It also
    // has to precede Show, because callbacks without an entry are dropped.
    if (!AddShowStatus(placementId, AdsShowStatus{true, AdsResult::Finished, std::string()}))
        co_return Fail(placementId, "Can't show multiple");
    while (Engine::Time::GameTimeDouble() < showTime) co_await Engine::NextFrame{};

    Platform::AdsPlatform::Current()->Show(placementId, listener_);
    const double showStart = Engine::Time::RealTimeDouble();
    for (;;) {
        const auto status = ShowStatus(placementId);
        if (!status) co_return Fail(placementId, "Internal Error");
        if (status->IsInProgress) {
            if (Engine::Time::RealTimeDouble() - showStart >= showTimeout) {
                // Frees the placement; an entry left behind would make later requests for it fail.
                RemoveShowStatus(placementId);
                Engine::Debug::LogError(std::string(kLog) + " Show of " + placementId + " timed out");
                co_return Fail(placementId, "Timeout");
            }
            co_await Engine::NextFrame{};
            continue;
        }
        RemoveShowStatus(placementId);
        if (status->AdsResult == AdsResult::Failed) co_return Fail(placementId, std::string());
        InvokeOnRequestFinished();
        // A skipped ad also answers true; the caller has to read AdsResult to tell it from a
        // finished one.
        co_return Callback<AdsData>(true, AdsData{status->AdsResult, placementId}, std::string());
    }
}

// Leaves a running show alone and answers with a failure for whatever placement is given.
Engine::Task<Callback<>> AdsSdkBehaviour::Cancel(std::string) {
    return Engine::FromResult(Callback<>::Failed("Not supported"));
}

Engine::Task<Callback<>> AdsSdkBehaviour::Banner(std::string placementId, bool show) {
    // Refuses hiding as well as showing while an earlier call still waits for its banner to load.
    if (_isBannerInProcess) co_return Callback<>::Failed("Banner is in process");
    auto sdk = Platform::AdsPlatform::Current();
    if (!show) {
        sdk->BannerHide();
        co_return Callback<>::Success();
    }
    // Set before the first suspension, so a call made during the wait sees it.
    _isBannerInProcess = true;
    // A banner that is already loaded skips both the load and the wait and is shown without a
    // frame's delay.
    if (!sdk->BannerIsLoaded()) sdk->BannerLoad(placementId);
    while (!Platform::AdsPlatform::Current()->BannerIsLoaded()) co_await Engine::NextFrame{};
    Platform::AdsPlatform::Current()->BannerShow(placementId);
    _isBannerInProcess = false;
    co_return Callback<>::Success();
}

}  // namespace Services::ConcreteServices::Advertisement
