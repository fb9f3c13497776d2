/*
 * Ties the virtual ProcessReward to the services manager's event bus, subscribing on enable and
 * removing the same object and method pair on disable.
 */
#include "Services/ConcreteServices/Advertisement/AdvertiseRewardsHandler.h"

#include "Architecture/EventManager/EventManager.h"
#include "Services/Core/ServicesManager.h"

namespace Services::ConcreteServices::Advertisement {

void AdvertiseRewardsHandler::ProcessReward(AdvertiseRewardData&) {}

void AdvertiseRewardsHandler::OnEnable() {
    // Without a services manager nothing is subscribed, and one created later is noticed only at
    // the next enable.
    if (auto* services = Core::ServicesManager::CurrentInstance())
        services->EventManager().SubscribeTo(this, &AdvertiseRewardsHandler::ProcessReward);
}

void AdvertiseRewardsHandler::OnDisable() {
    if (auto* services = Core::ServicesManager::CurrentInstance())
        services->EventManager().UnSubscribeTo(this, &AdvertiseRewardsHandler::ProcessReward);
}

}  // namespace Services::ConcreteServices::Advertisement
