#include "Packages/Ads/AdvertiseController.h"

#include <stdexcept>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"

namespace Packages::Ads {

void AdvertiseController::OnCreate() {
    instance_ = this;
    Engine::Runtime::Current().KeepAcrossLoads(Owner());
}

AdsModel* AdvertiseController::FindModel() const {
    if (AdsModel* model = Model()) return model;
    // Not started by a controller start list: the root's model registry makes the model on first use
    // (the persistence driver hands it the slot's record when it registers).
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* models = root ? root->ModelManager() : nullptr;
    auto* model = models ? dynamic_cast<AdsModel*>(models->GetOrCreateModel(typeid(AdsModel))) : nullptr;
    if (model) const_cast<AdvertiseController*>(this)->InjectModel(model);
    return model;
}

bool AdvertiseController::IsDisabled() const {
    const AdsModel* model = FindModel();
    return model && model->Data() && model->Data()->IsDisabledAd;
}

void AdvertiseController::SetIsDisabled(bool value) {
    AdsModel* model = FindModel();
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

Engine::Task<void> AdvertiseController::Request(AdvertiseParams parameters, std::function<void()> callback) {
    using Services::ConcreteServices::Advertisement::AdsResult;
    if (!parameters.HasType(AdvertiseTypes::REWARDED_VIDEO) && IsDisabled()) {
        Engine::Debug::Log("Ads was disabled.", this);
        co_return;
    }
    // The back-end is looked up now; it throws "Not Initialized Behaviour" into this task without one.
    auto answer = co_await AdvertisementManager().Request(parameters.PlacementName);
    if (answer.IsSuccess() && answer.Data().AdsResult != AdsResult::Failed && callback) callback();
}

}  // namespace Packages::Ads
