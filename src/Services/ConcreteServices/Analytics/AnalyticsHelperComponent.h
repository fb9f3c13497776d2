#pragma once
// The analytics service's helper on an object "AnalyticsHelperComponent" kept across scene loads.
// On its first frame it reports "System" / "TimeFromStartup" = real seconds since start (invariant
// float text); while enabled it pushes a SystemSceneLoad with the scene's name on the service's bus
// for every loaded scene, additive loads too. It holds the service weakly: once the service is gone
// it reports nothing.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Architecture::EventManager {
class EventManager;
}

namespace Services::ConcreteServices::Analytics {

class AnalyticsService;

class AnalyticsHelperComponent : public Engine::Component {
public:
    static constexpr const char* ObjectName = "AnalyticsHelperComponent";

    // Throws Architecture::ArgumentException "service == null" for a null service.
    static AnalyticsHelperComponent* CreateInstance(const std::shared_ptr<AnalyticsService>& service,
                                                    Architecture::EventManager::EventManager* eventManager);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    std::weak_ptr<AnalyticsService> service_;
    bool hasBus_ = false;
    Engine::EventToken sceneLoaded_;
};

}  // namespace Services::ConcreteServices::Analytics
