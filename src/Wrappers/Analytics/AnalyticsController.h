#pragma once
// The game's analytics hub, a scene component. When created it becomes Instance() and builds its
// nine modules (initialization, taming, building, shop, battle, drop, fishing, map travel, player
// level, through the installed ModulesFactory) with the Behaviour() and EventManager() of that
// moment; they are subscribed while the controller is enabled. On its first frame it sends "Launched" and, on a device
// with 849 MB of memory or less, "System" / "Low Device" = device model + " | " + device name.
//
// Behaviour() does not depend on any controller: it is the analytics service's current behaviour,
// looked up through the root's services manager at each call (DummyAnalyticsBehaviour::Instance()
// without a service). Screens report through
//   AnalyticsController::Behaviour().PushEvent(category, action, label);
// the form AnalyticsController::Instance()->Behaviour() works too, with or without a controller.
#include <functional>
#include <memory>
#include <vector>

#include "Services/ConcreteServices/Analytics/IAnalyticsBehaviour.h"
#include "Wrappers/Analytics/IAnalyticsModule.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Architecture::EventManager {
class EventManager;
}

namespace Wrappers::Analytics {

class AnalyticsController : public Engine::Component {
public:
    using IAnalyticsBehaviour = Services::ConcreteServices::Analytics::IAnalyticsBehaviour;

    static constexpr int LowDeviceMemoryMb = 849;

    // The current controller (empty when none lives); `->Behaviour()` on it reaches the static one
    // whether or not a controller exists.
    class InstanceRef {
    public:
        explicit InstanceRef(AnalyticsController* controller) : controller_(controller) {}
        AnalyticsController* Get() const { return controller_; }
        explicit operator bool() const { return controller_ != nullptr; }
        const InstanceRef* operator->() const { return this; }
        static IAnalyticsBehaviour& Behaviour() { return AnalyticsController::Behaviour(); }

    private:
        AnalyticsController* controller_;
    };
    static InstanceRef Instance() { return InstanceRef(instance_.Get()); }

    static IAnalyticsBehaviour& Behaviour() { return *BehaviourPtr(); }
    static std::shared_ptr<IAnalyticsBehaviour> BehaviourPtr();
    // The root's bus (null without a root).
    static Architecture::EventManager::EventManager* EventManager();

    // Behaviour().PushEvent("Launched").
    void SendGameStart();
    // Behaviour().PushEvent("Game", "Started", "").
    void ListenPlayerStart();

    const std::vector<std::shared_ptr<IAnalyticsModule>>& Modules() const { return _modules; }

    // Makes the game's modules for a new controller. The game's layer that knows every source installs
    // it at program load (src/AppRoot/GameAnalyticsModules.cpp); without one a controller has none.
    using ModulesFactory = std::function<std::vector<std::shared_ptr<IAnalyticsModule>>(
        const std::shared_ptr<IAnalyticsBehaviour>&, Architecture::EventManager::EventManager*)>;
    static void SetModulesFactory(ModulesFactory factory);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    static inline Engine::Ref<AnalyticsController> instance_;
    std::vector<std::shared_ptr<IAnalyticsModule>> _modules;
};

}  // namespace Wrappers::Analytics
