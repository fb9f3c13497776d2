#pragma once
// A scene component that hears the ads reward message on the services manager's bus while it is
// enabled. Derived classes override ProcessReward; here it does nothing.
#include "Services/ConcreteServices/Advertisement/AdsData.h"
#include "engine/core/Component.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Advertisement {

class AdvertiseRewardsHandler : public Engine::Component {
public:
    virtual void ProcessReward(AdvertiseRewardData& data);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

ENGINE_TYPE(AdvertiseRewardsHandler, "Services.ConcreteServices.Advertisement.AdvertiseRewardsHandler")
    .Base<Engine::Component>();

}  // namespace Services::ConcreteServices::Advertisement
