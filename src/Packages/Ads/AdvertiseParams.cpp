/*
 * Builds ad request parameters and answers questions about their list of types, which is kept as
 * given.
 */
#include "Packages/Ads/AdvertiseParams.h"

#include <algorithm>

#include "Architecture/Common/Exceptions.h"

namespace Packages::Ads {

AdvertiseParams::AdvertiseParams(std::string placementName, std::vector<Ads::AdvertiseTypes> types)
    : PlacementName(std::move(placementName)), AdvertiseTypes(std::move(types)) {}

AdvertiseParams::AdvertiseParams(std::string placementName, int /*bits*/) : PlacementName(std::move(placementName)) {
    throw Architecture::NotImplementedException("bits");
}

int AdvertiseParams::Types() const {
    int bits = 0;
    // INTERSTITIAL (2) with REWARDED_VIDEO (128) gives 130; a repeated entry changes nothing, and
    // an empty list gives 0.
    for (Ads::AdvertiseTypes type : AdvertiseTypes) bits |= static_cast<int>(type);
    return bits;
}

bool AdvertiseParams::HasType(Ads::AdvertiseTypes type) const {
    // NONE is found only when it was listed itself; an empty list does not count as NONE.
    return std::find(AdvertiseTypes.begin(), AdvertiseTypes.end(), type) != AdvertiseTypes.end();
}

}  // namespace Packages::Ads
