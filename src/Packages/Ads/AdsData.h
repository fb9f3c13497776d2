#pragma once
// The save slot's ads switch: ads are off after an ad-free purchase (rewarded videos stay allowed).
// Stored by the persistence driver under "Packages.Ads.AdsData".
#include "Architecture/Providers/State/IDataHandler.h"
#include "engine/types/TypeRegistry.h"

namespace Packages::Ads {

struct AdsData : Architecture::State::Providers::IDynamicData {
    bool IsDisabledAd = false;
};

ENGINE_TYPE(AdsData, "Packages.Ads.AdsData").Field("IsDisabledAd", &AdsData::IsDisabledAd);

}  // namespace Packages::Ads
