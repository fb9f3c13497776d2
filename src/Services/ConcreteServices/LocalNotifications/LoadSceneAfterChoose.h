#pragma once
// A start-up component that waits for the end of service initialization and then does nothing.
#include <string>

#include "Services/Core/ServicesInitializedEvent.h"
#include "engine/core/Component.h"

namespace Services::ConcreteServices {

class LoadSceneAfterChoose : public Engine::Component {
public:
    std::string _sceneName;  // set in the scene; not read

    // SEAM: subscribed to ServicesInitializedEvent on the services manager's event bus once the
    // framework's bus is reachable from here; the handler does nothing either way.
    void OnServicesInitialized(const Core::ServicesInitializedEvent& /*message*/) {}
};

}  // namespace Services::ConcreteServices
