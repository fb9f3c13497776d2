/*
 * Links the version panel to CheckVersionService: the ServiceController base supplies the state
 * and its change event, and this class adds only the way out of the application. It has no method
 * to run the check again, so a failed version leaves quitting as its one action.
 */
#pragma once
// The version panel's controller: Quit ends the application (bound to the fail panel's control).
#include "Services/ConcreteServices/CheckVersion/CheckVersionService.h"
#include "Services/Core/ServiceController.h"
#include "Services/Core/IServiceController.h"
#include "engine/io/App.h"

namespace Services::ConcreteServices::CheckVersion {

SERVICE_CONTROLLER_INTERFACE(
    CheckVersionService, CheckVersionService,
    "Services.Core.IServiceController`1[Services.ConcreteServices.CheckVersion.CheckVersionService]");

class CheckVersionController : public Core::ServiceController<CheckVersionService> {
public:
    void Quit() { Engine::App::Quit(); }
};

ENGINE_TYPE(CheckVersionController, "Services.ConcreteServices.CheckVersion.CheckVersionController")
    .Implements<Core::IServiceController<CheckVersionService>>()
    .Implements<Architecture::Core::Controller::IController>();

}  // namespace Services::ConcreteServices::CheckVersion
