/*
 * Connects the free-space panel to CheckSpaceService: state changes reach the panel through the
 * ServiceController base, and a retry goes back as a flag that the service's waiting Initialize
 * polls every frame.
 */
#pragma once
// The free-space panel's controller: OnChangeState follows the service; Retry asks for a new
// measurement.
#include "Services/ConcreteServices/CheckSpace/CheckSpaceService.h"
#include "Services/Core/ServiceController.h"
#include "Services/Core/IServiceController.h"

namespace Services::ConcreteServices::CheckSpace {

SERVICE_CONTROLLER_INTERFACE(
    CheckSpaceService, CheckSpaceService,
    "Services.Core.IServiceController`1[Services.ConcreteServices.CheckSpace.CheckSpaceService]");

class CheckSpaceController : public Core::ServiceController<CheckSpaceService> {
public:
    // Measures nothing itself; without a service the call does nothing.
    void Retry() {
        if (_service) _service->Retry();
    }
};

ENGINE_TYPE(CheckSpaceController, "Services.ConcreteServices.CheckSpace.CheckSpaceController")
    .Implements<Core::IServiceController<CheckSpaceService>>()
    .Implements<Architecture::Core::Controller::IController>();

}  // namespace Services::ConcreteServices::CheckSpace
