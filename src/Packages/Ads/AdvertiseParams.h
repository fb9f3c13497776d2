#pragma once
// One advertisement request: the placement and the kinds asked for.
//
// - Types(): the bitwise OR of the entries.
// - HasType(type): the list holds exactly that value (membership, not bits: [INTERSTITIAL] does not
//   hold REWARDED_VIDEO).
// - The (name, bits) constructor is not supported: it stores the name, then throws
//   Architecture::NotImplementedException naming "bits".
#include <string>
#include <vector>

#include "Packages/Ads/AdvertiseTypes.h"

namespace Packages::Ads {

struct AdvertiseParams {
    AdvertiseParams() = default;
    AdvertiseParams(std::string placementName, std::vector<Ads::AdvertiseTypes> types);
    AdvertiseParams(std::string placementName, int bits);

    std::string PlacementName;
    std::vector<Ads::AdvertiseTypes> AdvertiseTypes;

    int Types() const;
    bool HasType(Ads::AdvertiseTypes type) const;
};

}  // namespace Packages::Ads
