#pragma once
// A start-up component that waits for the end of service initialization and then does nothing.
//
// At creation it subscribes to ServicesInitializedEvent on the bus of the root's services manager
// (the root's own bus); it never unsubscribes, the bus drops it once it is destroyed. Without a root
// or services manager it logs a warning and waits for nothing.
#include <string>

#include "Services/Core/ServicesInitializedEvent.h"
#include "engine/core/Component.h"

namespace Services::ConcreteServices {

class LoadSceneAfterChoose : public Engine::Component {
public:
    std::string _sceneName;  // set in the scene; not read

    void OnCreate() override;
    void OnServicesInitialized(Core::ServicesInitializedEvent& /*message*/) {}
};

}  // namespace Services::ConcreteServices
