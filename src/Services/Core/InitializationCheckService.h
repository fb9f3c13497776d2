#pragma once
// Start-up messages of the services manager (bus messages).
#include <string>

#include "Architecture/EventManager/IEventData.h"
#include "Services/Core/OutsideTypeNameAttribute.h"
#include "Services/Core/ServiceState.h"
#include "engine/types/TypeRegistry.h"

namespace Services::Core {

// Pushed twice for every service the run initializes: Initialization, then the state it ended in.
struct InitializationCheckService : Architecture::EventManager::IEventData {
    InitializationCheckService() = default;
    InitializationCheckService(std::string serviceName, ServiceState status)
        : ServiceName(std::move(serviceName)), Status(status) {}

    std::string ServiceName;  // the service class's short name
    ServiceState Status = ServiceState::NotInitialized;
};

ENGINE_TYPE(InitializationCheckService, "Services.Core.InitializationCheckService")
    .Implements<Architecture::EventManager::IEventData>()
    .Attribute(OutsideTypeNameAttribute("Initialization Check Service"))
    .Field("ServiceName", &InitializationCheckService::ServiceName)
    .Field("Status", &InitializationCheckService::Status);

}  // namespace Services::Core
