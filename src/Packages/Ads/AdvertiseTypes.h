#pragma once
// The kinds of advertisement a request may ask for, as bit values.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Packages::Ads {

enum class AdvertiseTypes : std::int32_t {
    NONE = 0,
    INTERSTITIAL = 2,
    BANNER = 4,
    BANNER_BOTTOM = 8,
    BANNER_TOP = 16,
    REWARDED_VIDEO = 128,
};

ENGINE_ENUM(AdvertiseTypes, "Packages.Ads.AdvertiseTypes", NONE, INTERSTITIAL, BANNER, BANNER_BOTTOM, BANNER_TOP,
            REWARDED_VIDEO);

}  // namespace Packages::Ads
