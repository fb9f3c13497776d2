#pragma once
// The ads SDK as the game calls it (on the main thread): initialize with a game id and a test-mode flag, load and show
// an ad of a placement, and a banner (load, is-loaded, show, hide). The initialization, load and show callbacks may
// arrive on any thread; listeners are held weakly, so a listener that is gone is skipped.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Platform {

enum class AdsInitializationError : std::int32_t { Unknown = 0, InternalError = 1, InvalidArgument = 2 };
ENGINE_ENUM(AdsInitializationError, "Platform.AdsInitializationError", Unknown, InternalError, InvalidArgument);

enum class AdsLoadError : std::int32_t { Unknown = 0, InitializeFailed = 1, InternalError = 2, NoFill = 3 };
ENGINE_ENUM(AdsLoadError, "Platform.AdsLoadError", Unknown, InitializeFailed, InternalError, NoFill);

enum class AdsShowError : std::int32_t {
    Unknown = 0,
    NotInitialized = 1,
    NotReady = 2,
    VideoPlayerError = 3,
    InternalError = 4
};
ENGINE_ENUM(AdsShowError, "Platform.AdsShowError", Unknown, NotInitialized, NotReady, VideoPlayerError, InternalError);

enum class AdsShowCompletionState : std::int32_t { Skipped = 0, Completed = 1, Unknown = 2 };
ENGINE_ENUM(AdsShowCompletionState, "Platform.AdsShowCompletionState", Skipped, Completed, Unknown);

class IAdsInitializationListener {
public:
    virtual ~IAdsInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdsInitializationError error, const std::string& message) = 0;
};

class IAdsLoadListener {
public:
    virtual ~IAdsLoadListener() = default;
    virtual void OnAdsAdLoaded(const std::string& placementId) = 0;
    virtual void OnAdsFailedToLoad(const std::string& placementId, AdsLoadError error, const std::string& message) = 0;
};

class IAdsShowListener {
public:
    virtual ~IAdsShowListener() = default;
    virtual void OnAdsShowFailure(const std::string& placementId, AdsShowError error, const std::string& message) = 0;
    virtual void OnAdsShowStart(const std::string& placementId) = 0;
    virtual void OnAdsShowClick(const std::string& placementId) = 0;
    virtual void OnAdsShowComplete(const std::string& placementId, AdsShowCompletionState state) = 0;
};

class IAdsSdk {
public:
    virtual ~IAdsSdk() = default;
    virtual void Initialize(const std::string& gameId, bool testMode,
                            std::weak_ptr<IAdsInitializationListener> listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(const std::string& placementId, std::weak_ptr<IAdsLoadListener> listener) = 0;
    virtual void Show(const std::string& placementId, std::weak_ptr<IAdsShowListener> listener) = 0;
    virtual void BannerLoad(const std::string& placementId) = 0;
    virtual bool BannerIsLoaded() const = 0;
    virtual void BannerShow(const std::string& placementId) = 0;
    virtual void BannerHide() = 0;
};

}  // namespace Platform
