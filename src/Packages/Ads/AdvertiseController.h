#pragma once
// The game's side of advertising: the ads service's controller over the slot's ads switch. Placed
// on the first scene and kept across scene loads; Instance() reads none once it is gone.
//
// - IsDisabled / SetIsDisabled: the slot's AdsData::IsDisabledAd. Without an injected model the
//   root's model registry makes one on first use; without a root it reads false, and a set logs an
//   error and changes nothing.
// - Request(parameters, callback): while ads are off, a request without REWARDED_VIDEO logs "Ads was
//   disabled." and ends (the callback does not run). Otherwise the back-end's Request(placement) is
//   awaited and the callback runs on a success: a finished or a skipped ad; a failed one runs
//   nothing. Without a back-end the task ends with "Not Initialized Behaviour" (the caller's task
//   logs it).
#include <functional>

#include "engine/tasks/Task.h"
#include "Packages/Ads/AdsModel.h"
#include "Packages/Ads/AdvertiseParams.h"
#include "Services/ConcreteServices/Advertisement/AdvertisementManager.h"
#include "Services/ConcreteServices/Advertisement/AdvertisementServiceController.h"
#include "Services/Core/ServiceControllerMono.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Packages::Ads {

class AdvertiseController
    : public Services::Core::ServiceControllerMono<Services::ConcreteServices::Advertisement::AdvertisementManager,
                                                   AdsModel> {
public:
    static AdvertiseController* Instance() { return instance_.Get(); }

    bool IsDisabled() const;
    void SetIsDisabled(bool value);
    // The ads service's back-end (throws "Not Initialized Behaviour" without one).
    Services::ConcreteServices::Advertisement::AbstractAdvertiseBehaviour& AdvertisementManager() const;
    Engine::Task<void> Request(AdvertiseParams parameters, std::function<void()> callback);

    void OnCreate() override;

private:
    // The injected model, else the root's (made on first use), or none.
    AdsModel* FindModel() const;
    static inline Engine::Ref<AdvertiseController> instance_;
};

}  // namespace Packages::Ads

ENGINE_TYPE_AS(PackagesAdsAdvertiseController, Packages::Ads::AdvertiseController, "Packages.Ads.AdvertiseController")
    .Implements<Services::Core::IServiceController<Services::ConcreteServices::Advertisement::AdvertisementManager>>()
    .Implements<Architecture::Core::Controller::IController>();
