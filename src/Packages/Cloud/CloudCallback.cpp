/*
 * Subscribes to the cloud back-end's state event while the component is enabled.
 */
#include "Packages/Cloud/CloudCallback.h"

#include "Packages/Cloud/CloudServicesManager.h"

namespace Packages::Cloud {

void CloudCallback::OnEnable() {
    auto service = CloudServicesManager::Current();
    _cloudServicesManager = service;
    if (!service || !service->Behaviour()) return;
    // Remembered weakly so that OnDisable() removes the token from the back-end that issued it, if
    // that still exists.
    behaviour_ = service->Behaviour();
    stateToken_ = service->Behaviour()->OnStateChanged().Add(this, &CloudCallback::StateHandler);
}

void CloudCallback::OnDisable() {
    if (auto behaviour = behaviour_.lock()) behaviour->OnStateChanged().Remove(stateToken_);
    behaviour_.reset();
    stateToken_ = {};
}

}  // namespace Packages::Cloud
