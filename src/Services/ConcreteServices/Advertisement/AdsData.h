#pragma once
// What an advertisement request answers: whether the ad was watched to the end (Finished), skipped
// (Skipped) or not shown (Failed), and the placement it was asked for. A record made without a result
// reads Failed, so an answer nobody filled in never counts as a watched or skipped ad.
#include <cstdint>
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Advertisement {

enum class AdsResult : std::int32_t { Skipped = 0, Failed = 1, Finished = 2 };

ENGINE_ENUM(AdsResult, "Services.ConcreteServices.Advertisement.AdsResult", Skipped, Failed, Finished);

struct AdsData {
    Advertisement::AdsResult AdsResult = Advertisement::AdsResult::Failed;
    std::string PlacemenId;  // the placement id of the request
};

}  // namespace Services::ConcreteServices::Advertisement
