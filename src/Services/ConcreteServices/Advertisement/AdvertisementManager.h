#pragma once
// The ads service: not necessary, so start-up never waits for it. Found through
// ServicesManager::GetService<AdvertisementManager>(). It hands every request to one back-end.
//
// - Inject: its own settings entry is kept (a copy); the back-end is the ads SDK's when a class is
//   installed under its full name among the optional back-ends (none at all when that class is no
//   ads back-end), else a DummyAdvertiseBehaviour; logged as "[AdvertisementManager] CreatedApi " +
//   the back-end's class; then the back-end's Inject.
// - Initialize: the back-end takes the settings (its answer is not used), then its Initialize decides
//   Success or Failed.
// - Behaviour(): the back-end; throws std::logic_error "Not Initialized Behaviour" without one.
// - Request(placementId): the back-end's answer unchanged. Without a back-end, or when the back-end
//   throws, a failed answer carrying AdsData{Failed, placementId} (the error is logged), so a caller
//   always gets an answer.
// - RequestAdvertise(placementId, callback): with no callback nothing is requested; otherwise the
//   callback gets the answer's AdsResult when it arrives (on the main thread).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Services/ConcreteServices/Advertisement/AbstractAdvertiseBehaviour.h"
#include "Services/Core/AbstractService.h"
#include "Services/Core/ServiceSettings.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Advertisement {

class AdvertisementManager : public Core::AbstractService {
public:
    static constexpr const char* logName = "[AdvertisementManager]";
    static constexpr const char* SdkBehaviourName = "Services.ConcreteServices.Advertisement.AdsSdkBehaviour";

    bool IsNecessary() const override { return false; }
    void Inject(Core::ServicesManager& servicesManager,
                ::Architecture::EventManager::EventManager& eventManager) override;
    Engine::Task<bool> Initialize() override;

    AbstractAdvertiseBehaviour& Behaviour() const;
    // Replaces the back-end (tests script one; Inject sets the found one).
    void SetBehaviour(std::shared_ptr<AbstractAdvertiseBehaviour> behaviour) { _behaviour = std::move(behaviour); }

    Engine::Task<Core::Callback<AdsData>> Request(std::string placementId);
    void RequestAdvertise(std::string placementId, std::function<void(AdsResult)> callback);

    // The SDK back-end when its class is installed, null when that class is no ads back-end, else the
    // dummy.
    static std::shared_ptr<AbstractAdvertiseBehaviour> CreateBehaviour();

private:
    static Engine::Task<Core::Callback<AdsData>> Ask(std::shared_ptr<AbstractAdvertiseBehaviour> behaviour,
                                                     std::string placementId);
    static Engine::Task<> Answer(Engine::Task<Core::Callback<AdsData>> request,
                                 std::function<void(AdsResult)> callback);

    std::shared_ptr<AbstractAdvertiseBehaviour> _behaviour;
    std::optional<Core::ServiceSettings> _settings;
};

ENGINE_TYPE(AdvertisementManager, "Services.ConcreteServices.Advertisement.AdvertisementManager")
    .Base<Core::AbstractService>();

}  // namespace Services::ConcreteServices::Advertisement
