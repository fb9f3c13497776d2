/*
 * Passes on the internet panel's two user actions: a retry goes to the service, while quitting
 * goes straight to the engine. The state and its change event come from the ServiceController
 * base.
 */
#pragma once
// The internet panel's controller: Retry lets the waiting check run again; Quit ends the application.
#include "Services/ConcreteServices/Internet/InternetService.h"
#include "Services/Core/ServiceController.h"
#include "Services/Core/IServiceController.h"
#include "engine/io/App.h"

namespace Services::ConcreteServices::Internet {

SERVICE_CONTROLLER_INTERFACE(InternetService, InternetService,
                             "Services.Core.IServiceController`1[Services.ConcreteServices.Internet.InternetService]");

class CheckInternetController : public Core::ServiceController<InternetService> {
public:
    // Without a service the call does nothing, whereas Quit works in either case.
    void Retry() {
        if (_service) _service->Retry();
    }
    void Quit() { Engine::App::Quit(); }
};

ENGINE_TYPE(CheckInternetController, "Services.ConcreteServices.Internet.CheckInternetController")
    .Implements<Core::IServiceController<InternetService>>()
    .Implements<Architecture::Core::Controller::IController>();

}  // namespace Services::ConcreteServices::Internet
