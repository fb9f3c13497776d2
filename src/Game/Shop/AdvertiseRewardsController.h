#pragma once
// A table of processors for ad rewards, by reward key. Nothing in the game builds the table or
// dispatches into it (CallbackCollection stays empty until CreateDictionary's answer is assigned),
// and the inherited bus handler keeps the base's empty behaviour.
//
// CreateDictionary():
//   "ADS_HARD"   a ShopBalance row: "HARD" + its ItemCount; anything else: the first design row whose
//                ShopKey is "ADS_HARD" gives the count
//   "ADS_ITEM"   a ShopBalance row (required): its key becomes "ADD_ITEM" and the shop's grant-by-key
//                gives it (ShopController::Instance())
//   "ADD_ENERGY" a whole number (required): EnergyMetric grows by it
// A processor handed data of another kind logs an error and grants nothing.
// ProcessReward(key, data): the key's processor, or the warning "No processor : " + key.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "CommonCode/Scriptable/Metrics/SerializedMetric.h"
#include "Services/ConcreteServices/Advertisement/AdvertiseRewardsHandler.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Packages::Ads {

class AdvertiseRewardsController : public Services::ConcreteServices::Advertisement::AdvertiseRewardsHandler {
public:
    using Processor = std::function<void(const std::any&)>;

    static AdvertiseRewardsController* Instance() { return instance_.Get(); }

    // Set in the scene: the player's energy.
    std::shared_ptr<SerializedMetric> EnergyMetric;
    std::map<std::string, Processor> CallbackCollection;

    std::map<std::string, Processor> CreateDictionary();
    void ProcessReward(const std::string& key, const std::any& data);
    using AdvertiseRewardsHandler::ProcessReward;

    void OnCreate() override;

private:
    static inline Engine::Ref<AdvertiseRewardsController> instance_;
};

}  // namespace Packages::Ads

ENGINE_TYPE_AS(PackagesAdsAdvertiseRewardsController, Packages::Ads::AdvertiseRewardsController,
               "Packages.Ads.AdvertiseRewardsController")
    .Base<Services::ConcreteServices::Advertisement::AdvertiseRewardsHandler>();
