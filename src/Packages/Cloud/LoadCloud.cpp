/*
 * Starts one cloud load per listed name when the linked button is clicked; OnCreate must have
 * found the service, as Load does nothing without it.
 */
#include "Packages/Cloud/LoadCloud.h"

#include "Packages/Cloud/CloudServicesManager.h"

namespace Packages::Cloud {

void LoadCloud::OnCreate() { _cloudServicesManager = CloudServicesManager::Current(); }

void LoadCloud::OnEnable() {
    if (auto* button = _button.Get()) clickToken_ = button->OnClick().AddListener(this, [this] { Load(); });
}

void LoadCloud::OnDisable() {
    if (auto* button = _button.Get()) button->OnClick().RemoveListener(clickToken_);
    clickToken_ = {};
}

void LoadCloud::Load() {
    // The locked pointer keeps the service alive until the loop has started its loads.
    auto service = _cloudServicesManager.lock();
    if (!service || !service->Behaviour()) return;
    for (const std::string& name : _loadingData) service->Behaviour()->LoadData(name, [](CloudResultData) {});
}

}  // namespace Packages::Cloud
