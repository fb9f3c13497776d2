#pragma once
// Passes the cloud back-end's state changes on to a scene response list (set in the scene).
#include <memory>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Packages::Cloud {

class CloudServicesManager;
class ICloudBehaviour;

class CloudCallback : public Engine::Component {
public:
    Engine::ResponseList<bool> _onSuccess;

    void OnEnable() override;
    void OnDisable() override;
    void StateHandler(bool state) { _onSuccess.Invoke(state); }

private:
    std::weak_ptr<CloudServicesManager> _cloudServicesManager;
    std::weak_ptr<ICloudBehaviour> behaviour_;  // the one subscribed to
    Engine::EventToken stateToken_;
};

}  // namespace Packages::Cloud
