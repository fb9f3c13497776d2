#pragma once
// The ads back-end without an ad network: every request is granted at once as watched to the end
// (AdsData{Finished, placementId}), so rewards come without an ad; settings are always enough and a
// cancel succeeds.
#include "Services/ConcreteServices/Advertisement/AbstractAdvertiseBehaviour.h"

namespace Services::ConcreteServices::Advertisement {

class DummyAdvertiseBehaviour : public AbstractAdvertiseBehaviour {
public:
    bool InjectSettings(const Core::ServiceSettings*) override { return true; }
    bool IsEnoughSettings(const Core::ServiceSettings*, std::vector<std::exception_ptr>* exceptions) override;
    Engine::Task<Core::Callback<AdsData>> Request(std::string placementId) override;
    Engine::Task<Core::Callback<>> Cancel(std::string placementId) override;
};

ENGINE_TYPE(DummyAdvertiseBehaviour, "Services.ConcreteServices.Advertisement.DummyAdvertiseBehaviour")
    .Base<AbstractAdvertiseBehaviour>();

}  // namespace Services::ConcreteServices::Advertisement
