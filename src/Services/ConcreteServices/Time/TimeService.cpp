/*
 * Chooses a clock back-end and forwards initialization and time readings to it. The back-end is
 * static, so the static readers work without an instance, and a later Inject replaces it for
 * everyone.
 */
#include "Services/ConcreteServices/Time/TimeService.h"

#include "Services/ConcreteServices/Internet/InternetService.h"
#include "Services/ConcreteServices/Time/LocalTimeServiceBehaviour.h"
#include "Services/ConcreteServices/Time/SharedTimeServiceBehaviour.h"
#include "Services/ConcreteServices/Time/Utils.h"
#include "Services/Core/ServicesManager.h"

namespace Services::ConcreteServices::Time {

void TimeService::Inject(Core::ServicesManager& servicesManager, ::Architecture::EventManager::EventManager&) {
    if (auto internet = servicesManager.GetService<Internet::InternetService>())
        _behaviour = std::make_shared<SharedTimeServiceBehaviour>(std::move(internet));
    else
        _behaviour = std::make_shared<LocalTimeServiceBehaviour>();
}

Engine::Task<bool> TimeService::Initialize() {
    SetState(Core::ServiceState::Initialization);
    // This local pointer keeps the back-end alive while the coroutine waits, even if Inject
    // replaces the static one meanwhile.
    std::shared_ptr<ITimeServiceBehaviour> behaviour = _behaviour;
    if (!behaviour) behaviour = _behaviour = std::make_shared<LocalTimeServiceBehaviour>();
    const bool ok = co_await behaviour->Initialize();
    if (ok) {
        // The state is set before the event, so handlers of OnInitialized already see Success.
        SetState(Core::ServiceState::Success);
        OnInitialized.Raise();
    } else {
        SetState(Core::ServiceState::Failed);
    }
    // The state is read again here, so a change made by a handler counts in the result.
    co_return State() == Core::ServiceState::Success;
}

std::int64_t TimeService::GetTimestamp() { return _behaviour ? _behaviour->GetMillisFromEpoch() : 0; }

// With no back-end the timestamp is 0 and the date is 1 January 1970.
Engine::DateTime TimeService::GetDateTimestamp() { return Utils::Utils::ToEpochDateTime(GetTimestamp()); }

}  // namespace Services::ConcreteServices::Time
