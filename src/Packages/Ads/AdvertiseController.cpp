#include "Packages/Ads/AdvertiseController.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"

namespace Packages::Ads {

void AdvertiseController::OnCreate() {
    instance_ = this;
    Engine::Runtime::Current().KeepAcrossLoads(Owner());
}

bool AdvertiseController::IsDisabled() const {
    const AdsModel* model = Model();
    return model && model->Data() && model->Data()->IsDisabledAd;
}

void AdvertiseController::SetIsDisabled(bool value) {
    AdsModel* model = Model();
    if (!model || !model->Data()) {
        Engine::Debug::LogError("[AdvertiseController] No ads model yet: the ads switch is not changed", this);
        return;
    }
    model->Data()->IsDisabledAd = value;
}

Services::ConcreteServices::Advertisement::AbstractAdvertiseBehaviour& AdvertiseController::AdvertisementManager()
    const {
    if (!_service) throw std::logic_error("Not Initialized Behaviour");
    return _service->Behaviour();
}

}  // namespace Packages::Ads
