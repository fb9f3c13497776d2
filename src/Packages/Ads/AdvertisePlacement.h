#pragma once
// A settings asset naming an ad placement: its request parameters and the list of known placement
// ids (kept for the content's authors; no code reads them).
#include <string>
#include <vector>

#include "Packages/Ads/AdvertiseParams.h"
#include "engine/resources/SettingsAsset.h"

namespace Packages::Ads {

class AdvertisePlacement : public Engine::SettingsAsset {
public:
    ENGINE_SETTINGS_ASSET(AdvertisePlacement)

    AdvertiseParams Parameters;
    std::vector<std::string> ids = {"Android Interstitial", "Video",          "exit",       "menu",     "ADS_CRYSTAL",
                                    "Android Rewarded",     "Rewarded Video", "add_energy", "ads_hard", "ads_item"};
};

}  // namespace Packages::Ads
