/*
 * Ties engine callbacks to the analytics service. CreateInstance builds the kept object and fills
 * in the fields; OnEnable and OnDisable then hold one scene-load subscription, tracked by its
 * token, while OnStart sends a single timing event. Scene loads travel over the bus, whereas the
 * timing event goes straight to the service's behaviour.
 */
#include "Services/ConcreteServices/Analytics/AnalyticsHelperComponent.h"

#include "Architecture/Common/Exceptions.h"
#include "Architecture/EventManager/EventManager.h"
#include "Services/ConcreteServices/Analytics/SystemSceneLoad.h"
#include "Services/ConcreteServices/Analytics/AnalyticsService.h"
#include "engine/core/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "engine/text/Invariant.h"
#include "engine/time/Time.h"

namespace Services::ConcreteServices::Analytics {

ENGINE_TYPE(AnalyticsHelperComponent, "Services.ConcreteServices.Analytics.AnalyticsHelperComponent")
    .Base<Engine::Component>();

AnalyticsHelperComponent* AnalyticsHelperComponent::CreateInstance(
    const std::shared_ptr<AnalyticsService>& service, Architecture::EventManager::EventManager* eventManager) {
    if (!service) throw Architecture::ArgumentException("service == null");
    auto* object = Engine::SceneObject::Create(ObjectName);
    auto* helper = object->AddComponent<AnalyticsHelperComponent>();
    helper->service_ = service;
    // The bus is the service's own (read from it at each use); a helper made without one pushes nothing.
    helper->hasBus_ = eventManager != nullptr;
    Engine::Runtime::Current().KeepAcrossLoads(object);
    return helper;
}

void AnalyticsHelperComponent::OnEnable() {
    // A set token means the handler is already subscribed, so enabling again cannot add it twice.
    if (sceneLoaded_ || !Engine::SceneManager::HasCurrent()) return;
    sceneLoaded_ =
        Engine::SceneManager::Current().SceneLoaded.Add(this, [this](Engine::Scene& scene, Engine::LoadSceneMode) {
            // The service and bus are looked up at each scene load, not on subscribing, so values
            // CreateInstance sets after AddComponent still count.
            auto service = service_.lock();
            if (!service || !hasBus_ || !service->EventManager()) return;
            service->EventManager()->PushEvent(SystemSceneLoad(scene.Name()));
        });
}

void AnalyticsHelperComponent::OnStart() {
    if (auto service = service_.lock())
        service->Behaviour().PushEvent("System", "TimeFromStartup",
                                       Engine::Invariant::FormatFloat(Engine::Time::RealTime()));
}

void AnalyticsHelperComponent::OnDisable() {
    if (sceneLoaded_ && Engine::SceneManager::HasCurrent())
        Engine::SceneManager::Current().SceneLoaded.Remove(sceneLoaded_);
    // Clearing the token lets the next OnEnable subscribe again, even when no scene manager was
    // left to remove it from.
    sceneLoaded_ = {};
}

}  // namespace Services::ConcreteServices::Analytics
