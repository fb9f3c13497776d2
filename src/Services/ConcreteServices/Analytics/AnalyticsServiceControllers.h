#pragma once
// The service-controller contract of the analytics service, registered once for its three controllers.
#include "Services/Core/IServiceController.h"
#include "Services/ConcreteServices/Analytics/AnalyticsService.h"

namespace Services::ConcreteServices::Analytics {

SERVICE_CONTROLLER_INTERFACE(
    AnalyticsService, AnalyticsService,
    "Services.Core.IServiceController`1[Services.ConcreteServices.Analytics.AnalyticsService]");

}  // namespace Services::ConcreteServices::Analytics
