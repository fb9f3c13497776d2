#pragma once
// Start-up messages of the services manager.
#include <string>

#include "Services/Core/OutsideTypeNameAttribute.h"
#include "Services/Core/ServiceState.h"

namespace Services::Core {

// Pushed twice for every service the run initializes: Initialization, then the state it ended in.
struct InitializationCheckService {
    std::string ServiceName;  // the service class's short name
    ServiceState Status = ServiceState::NotInitialized;
};

ENGINE_TYPE(InitializationCheckService, "Services.Core.InitializationCheckService")
    .Attribute(OutsideTypeNameAttribute("Initialization Check Service"))
    .Field("ServiceName", &InitializationCheckService::ServiceName)
    .Field("Status", &InitializationCheckService::Status);

}  // namespace Services::Core
