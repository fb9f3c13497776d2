#pragma once
// The ads service's controller: bound to the service, with no state and nothing of its own.
#include "Services/ConcreteServices/Advertisement/AdvertisementManager.h"
#include "Services/Core/IServiceController.h"
#include "Services/Core/ServiceController.h"

namespace Services::ConcreteServices::Advertisement {

SERVICE_CONTROLLER_INTERFACE(
    AdvertisementManager, AdvertisementManager,
    "Services.Core.IServiceController`1[Services.ConcreteServices.Advertisement.AdvertisementManager]");

class AdvertisementServiceController : public Core::ServiceController<AdvertisementManager> {};

ENGINE_TYPE(AdvertisementServiceController, "Services.ConcreteServices.Advertisement.AdvertisementServiceController")
    .Implements<Core::IServiceController<AdvertisementManager>>()
    .Implements<Architecture::Core::Controller::IController>();

}  // namespace Services::ConcreteServices::Advertisement
