#pragma once
// The time gate: a necessary start-up service whose clock is synchronized once with the time endpoint
// (through the internet service, when the services list holds one) or is the device's local clock.
// It fails, so that start-up repeats it, when no usable answer arrives.
#include <cstdint>
#include <memory>

#include "Services/ConcreteServices/Time/ITimeServiceBehaviour.h"
#include "Services/Core/AbstractService.h"
#include "engine/events/Event.h"
#include "engine/text/DateTime.h"

namespace Services::ConcreteServices::Time {

class TimeService : public Core::AbstractService {
public:
    // Raised after each successful initialization.
    static inline Engine::Event<> OnInitialized;

    bool IsNecessary() const override { return true; }
    // Chooses the back-end: synchronized over the internet service when there is one, else local.
    void Inject(Core::ServicesManager& servicesManager,
                ::Architecture::EventManager::EventManager& eventManager) override;
    Engine::Task<bool> Initialize() override;

    static ITimeServiceBehaviour* Behaviour() { return _behaviour.get(); }
    // Milliseconds of the back-end's clock (0 before any back-end was chosen).
    static std::int64_t GetTimestamp();
    // epoch + GetTimestamp() milliseconds, kind UTC.
    static Engine::DateTime GetDateTimestamp();
    static Engine::DateTime GetDateNow() { return GetDateTimestamp(); }

private:
    static inline std::shared_ptr<ITimeServiceBehaviour> _behaviour;
};

ENGINE_TYPE(TimeService, "Services.ConcreteServices.Time.TimeService").Base<Core::AbstractService>();

}  // namespace Services::ConcreteServices::Time
