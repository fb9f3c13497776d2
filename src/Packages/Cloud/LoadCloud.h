#pragma once
// A scene button that loads a list of saved games from the cloud and drops the results (a check
// that the cloud answers). Its button and list are set in the scene.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

namespace Packages::Cloud {

class CloudServicesManager;

class LoadCloud : public Engine::Component {
public:
    // Set in the scene.
    std::vector<std::string> _loadingData;
    Engine::Ref<Engine::Button> _button;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Load();

private:
    // The service of the services manager that was current when this was created; empty after it.
    std::weak_ptr<CloudServicesManager> _cloudServicesManager;
    Engine::EventToken clickToken_;
};

}  // namespace Packages::Cloud
