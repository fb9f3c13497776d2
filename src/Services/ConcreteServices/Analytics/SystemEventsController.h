#pragma once
// Turns application pause changes into SystemsPause bus messages: once the service is bound, every
// GameEngineEventListener::OnPause pushes a SystemsPause whose State is the pause flag.
#include "Services/ConcreteServices/Analytics/AnalyticsServiceControllers.h"
#include "Services/Core/ServiceController.h"

namespace Services::ConcreteServices::Analytics {

class SystemEventsController : public Core::ServiceController<AnalyticsService> {
public:
    void OnPause(bool paused);

protected:
    void InjectHandler() override;

private:
    Engine::EventToken pauseToken_;
};

ENGINE_TYPE(SystemEventsController, "Services.ConcreteServices.Analytics.SystemEventsController")
    .Implements<Core::IServiceController<AnalyticsService>>()
    .Implements<Architecture::Core::Controller::IController>();

}  // namespace Services::ConcreteServices::Analytics
