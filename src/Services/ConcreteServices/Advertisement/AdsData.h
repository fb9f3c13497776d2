#pragma once
// What an advertisement request answers: whether the ad was watched to the end (Finished), skipped
// (Skipped) or not shown (Failed), and the placement it was asked for. A record made without a result
// reads Failed, so an answer nobody filled in never counts as a watched or skipped ad.
#include <cstdint>
#include <string>
#include <vector>

#include "Architecture/EventManager/IEventData.h"

#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Advertisement {

enum class AdsResult : std::int32_t { Skipped = 0, Failed = 1, Finished = 2 };

ENGINE_ENUM(AdsResult, "Services.ConcreteServices.Advertisement.AdsResult", Skipped, Failed, Finished);

struct AdsData {
    Advertisement::AdsResult AdsResult = Advertisement::AdsResult::Failed;
    std::string PlacemenId;  // the placement id of the request
};

// Handed to a back-end's OnRequest hook: seconds between the request and the show.
struct OnRequestData {
    float TimeToShow = 0.0f;
};

// An empty bus message: nothing in the game pushes it; reward handlers listen for it.
struct AdvertiseRewardData : Architecture::EventManager::IEventData {};

ENGINE_TYPE(AdvertiseRewardData, "Services.ConcreteServices.Advertisement.AdvertiseRewardData")
    .Implements<Architecture::EventManager::IEventData>();

// A placement the SDK back-end preloads, and how long after a request its ad is shown.
struct PlacementData {
    std::string Placement;
    float Delay = 0.0f;  // seconds
};

ENGINE_TYPE(PlacementData, "Services.ConcreteServices.Advertisement.PlacementData")
    .Field("Placement", &PlacementData::Placement)
    .Field("Delay", &PlacementData::Delay);

// Kept per placement while its ad is shown.
struct AdsShowStatus {
    bool IsInProgress = false;
    Advertisement::AdsResult AdsResult = Advertisement::AdsResult::Finished;
    std::string Error;
};

}  // namespace Services::ConcreteServices::Advertisement
