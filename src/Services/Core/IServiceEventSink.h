#pragma once
// Where services push their bus messages. The architecture root adapts its event bus to this.
#include "Services/Core/InitializationCheckService.h"
#include "Services/Core/ServicesInitializedEvent.h"

namespace Services::Core {

class IServiceEventSink {
public:
    virtual ~IServiceEventSink() = default;
    virtual void PushEvent(InitializationCheckService& message) = 0;
    virtual void PushEvent(ServicesInitializedEvent& message) = 0;
};

}  // namespace Services::Core
