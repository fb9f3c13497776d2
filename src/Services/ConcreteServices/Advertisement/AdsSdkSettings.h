#pragma once
// The SDK back-end's settings in the ads service's entry: the SDK's game id, test mode, the placements
// preloaded after initialization (with their show delays), and how long a request waits for the SDK to
// load and to show an ad (unscaled seconds) before it answers failed "Timeout".
#include <string>
#include <vector>

#include "Services/ConcreteServices/Advertisement/AdsData.h"
#include "Services/Core/IServiceSettings.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Advertisement {

class AdvertisementManager;

class AdsSdkSettings : public Core::IServiceSettings<AdvertisementManager> {
public:
    std::string ProjectId;
    bool IsTestMode = false;
    std::vector<PlacementData> Placements;
    float LoadTimeout = 30.0f;
    float ShowTimeout = 180.0f;
};

ENGINE_TYPE(AdsSdkSettings, "Services.ConcreteServices.Advertisement.AdsSdkSettings")
    .Field("ProjectId", &AdsSdkSettings::ProjectId)
    .Field("IsTestMode", &AdsSdkSettings::IsTestMode)
    .Field("Placements", &AdsSdkSettings::Placements)
    .Field("LoadTimeout", &AdsSdkSettings::LoadTimeout)
    .Field("ShowTimeout", &AdsSdkSettings::ShowTimeout);

}  // namespace Services::ConcreteServices::Advertisement
