#pragma once
// The contract of every service, and the marker interfaces of the service layer.
#include <exception>
#include <vector>

#include "Services/Core/ServiceState.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace Architecture::EventManager {
class EventManager;
}

namespace Services::Core {

class ServicesManager;
class ServiceSettings;

class IService {
public:
    virtual ~IService() = default;
    // Start-up may not finish while this service is not Success.
    virtual bool IsNecessary() const = 0;
    virtual Engine::Event<ServiceState>& OnChangeState() = 0;
    virtual ServiceState State() const = 0;
    // Once, after every service exists and before any is initialized.
    virtual void Inject(ServicesManager& servicesManager, ::Architecture::EventManager::EventManager& eventManager) = 0;
    // The service's own initialization; true when it ended in Success.
    virtual Engine::Task<bool> Initialize() = 0;
    // Whether the settings entry is complete; problems are added to the list.
    virtual bool IsEnoughSettings(const ServiceSettings* serviceSettings,
                                  std::vector<std::exception_ptr>* exceptions) = 0;
};

// A service whose pluggable back-end is of class T.
template <class T>
class IServiceT {
public:
    virtual ~IServiceT() = default;
};
class IServiceEvent {
public:
    virtual ~IServiceEvent() = default;
};

// The contract of a service's pluggable back-end.
class IServiceBehaviour {
public:
    virtual ~IServiceBehaviour() = default;
    // Accepts the entry; false when its settings are missing.
    virtual bool InjectSettings(const ServiceSettings* serviceSettings) = 0;
    virtual bool IsEnoughSettings(const ServiceSettings* serviceSettings,
                                  std::vector<std::exception_ptr>* exceptions) = 0;
};

ENGINE_INTERFACE(IService, "Services.Core.IService");
ENGINE_INTERFACE(IServiceBehaviour, "Services.Core.IServiceBehaviour");

}  // namespace Services::Core
