#pragma once
// Runs the remote-configuration service's dependency check at start-up and records whether it is
// usable. Not necessary: a failed check lets the start-up go on. After a check that reports the
// service available it raises OnConnected on the main thread, which starts the remote values' fetch.
#include <atomic>

#include "Services/Core/AbstractService.h"

namespace Services::ConcreteServices::AppBackend {

class AppBackendService : public Core::AbstractService {
public:
    bool IsNecessary() const override { return false; }
    void Inject(Core::ServicesManager&, Architecture::EventManager::EventManager&) override {}
    // Ends Success with true also when the service is unavailable; a faulting check faults it.
    Engine::Task<bool> Initialize() override;

    // The dependency check reported the service available (read from any thread).
    static bool IsConnected() { return isConnected_.load(); }
    static void SetIsConnected(bool value) { isConnected_.store(value); }
    static inline Engine::Event<> OnConnected;

private:
    static inline std::atomic<bool> isConnected_{false};
};

ENGINE_TYPE(AppBackendService, "Services.ConcreteServices.AppBackend.AppBackendService").Base<Core::AbstractService>();

}  // namespace Services::ConcreteServices::AppBackend
