/*
 * Connects the analytics modules to the component's life cycle and finds the behaviour that events
 * are sent to. A factory installed beforehand fills _modules in OnCreate, and OnEnable and
 * OnDisable then switch that same list on and off. Static callers go through BehaviourPtr, which
 * needs no controller.
 */
#include "Wrappers/Analytics/AnalyticsController.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Services/ConcreteServices/Analytics/DummyAnalyticsBehaviour.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"
#include "Services/ConcreteServices/Analytics/AnalyticsService.h"
#include "engine/device/SystemInfo.h"

namespace Wrappers::Analytics {

ENGINE_TYPE(AnalyticsController, "Wrappers.Analytics.AnalyticsController").Base<Engine::Component>();

namespace {
// A function-local static is constructed on first use, so SetModulesFactory can be called from
// another file's static initialisation without depending on the order of the two.
AnalyticsController::ModulesFactory& Factory() {
    static AnalyticsController::ModulesFactory factory;
    return factory;
}
}  // namespace

void AnalyticsController::SetModulesFactory(ModulesFactory factory) { Factory() = std::move(factory); }

std::shared_ptr<AnalyticsController::IAnalyticsBehaviour> AnalyticsController::BehaviourPtr() {
    using Services::ConcreteServices::Analytics::AnalyticsService;
    // Each missing link (no services manager, no service, no behaviour in the service) falls
    // through to the dummy, so callers need no check of their own.
    if (auto* services = Services::Core::CurrentServicesManager())
        if (auto service = services->GetService<AnalyticsService>())
            if (service->BehaviourPtr()) return service->BehaviourPtr();
    return Services::ConcreteServices::Analytics::DummyAnalyticsBehaviour::Instance();
}

Architecture::EventManager::EventManager* AnalyticsController::EventManager() {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    return root ? root->EventManager() : nullptr;
}

void AnalyticsController::SendGameStart() { Behaviour().PushEvent("Launched"); }

void AnalyticsController::ListenPlayerStart() { Behaviour().PushEvent("Game", "Started", ""); }

void AnalyticsController::OnCreate() {
    // Set before the factory runs, so code called from the factory already sees this controller
    // through Instance().
    instance_ = this;
    // The modules keep the behaviour passed here, while Behaviour() looks it up anew each time.
    // Without a factory the list stays empty and the enable and disable loops do nothing.
    if (auto& factory = Factory()) _modules = factory(BehaviourPtr(), EventManager());
}

void AnalyticsController::OnEnable() {
    for (const auto& module : _modules) module->Subscribe();
}

void AnalyticsController::OnDisable() {
    for (const auto& module : _modules) module->Unsubscribe();
}

void AnalyticsController::OnStart() {
    SendGameStart();
    const Engine::DeviceProfile device = Engine::SystemInfo::Profile();
    // The limit is inclusive: 849 is reported, 850 is not.
    if (device.systemMemorySize <= LowDeviceMemoryMb)
        Behaviour().PushEvent("System", "Low Device", device.deviceModel + " | " + device.deviceName);
}

}  // namespace Wrappers::Analytics
