#pragma once
// The contract of an ads back-end: a service of its own (not necessary; Inject does nothing;
// Initialize answers true at once) and a service behaviour that takes the ads service's settings
// entry. Request(placementId) shows an ad of the placement and answers how it went; Cancel(placementId)
// stops one.
//
// Three notification hooks, each invoked by its helper only when set: OnRequest (when a request
// knows how long until its show), OnRequestFinished (a request answered) and OnFailed (a request
// failed, with the failure).
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "Services/ConcreteServices/Advertisement/AdsData.h"
#include "Services/Core/AbstractService.h"
#include "Services/Core/Callback.h"
#include "Services/Core/ServiceSettings.h"
#include "engine/tasks/Task.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Advertisement {

class AbstractAdvertiseBehaviour : public Core::AbstractService, public Core::IServiceBehaviour {
public:
    bool IsNecessary() const override { return false; }
    void Inject(Core::ServicesManager&, ::Architecture::EventManager::EventManager&) override {}
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }

    bool InjectSettings(const Core::ServiceSettings* serviceSettings) override = 0;
    bool IsEnoughSettings(const Core::ServiceSettings* serviceSettings,
                          std::vector<std::exception_ptr>* exceptions) override = 0;
    virtual Engine::Task<Core::Callback<AdsData>> Request(std::string placementId) = 0;
    virtual Engine::Task<Core::Callback<>> Cancel(std::string placementId) = 0;

    std::function<void(const OnRequestData&)> OnRequest;
    std::function<void()> OnRequestFinished;
    std::function<void(const Core::Callback<>&)> OnFailed;

protected:
    void InvokeOnRequest(const OnRequestData& data) const {
        if (OnRequest) OnRequest(data);
    }
    void InvokeOnRequestFinished() const {
        if (OnRequestFinished) OnRequestFinished();
    }
    void InvokeOnFailed(const Core::Callback<>& callback) const {
        if (OnFailed) OnFailed(callback);
    }
};

ENGINE_TYPE(AbstractAdvertiseBehaviour, "Services.ConcreteServices.Advertisement.AbstractAdvertiseBehaviour")
    .Base<Core::AbstractService>()
    .Implements<Core::IServiceBehaviour>();

}  // namespace Services::ConcreteServices::Advertisement
