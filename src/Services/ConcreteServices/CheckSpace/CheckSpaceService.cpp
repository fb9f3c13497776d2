/*
 * Compares the free bytes reported by a replaceable back-end with a threshold and turns the result
 * into the service state. Inject loads the threshold; Initialize waits for the manual-check flag,
 * measures once and uses the flag up, so a further run waits until Retry sets it again.
 */
#include "Services/ConcreteServices/CheckSpace/CheckSpaceService.h"

#include <stdexcept>

#include "Services/ConcreteServices/CheckSpace/AndroidCheckSpaceBehaviour.h"
#include "Services/ConcreteServices/CheckSpace/CheckSpaceServiceSettings.h"
#include "Services/Core/ServiceSettings.h"
#include "Services/Core/ServicesManager.h"

namespace Services::ConcreteServices::CheckSpace {

void CheckSpaceService::Inject(Core::ServicesManager& servicesManager, ::Architecture::EventManager::EventManager&) {
    const Core::ServicesSettings* all = servicesManager.SettingsCollection();
    const Core::ServiceSettings* entry = all ? all->GetServiceSettings<CheckSpaceService>() : nullptr;
    // The setting is in megabytes, the comparison in bytes: 100 becomes 104857600. Without
    // settings the threshold keeps its value, 0 at first.
    if (auto settings = entry ? entry->GetSetting<CheckSpaceServiceSettings>() : nullptr)
        _necessarySpace = settings->RequiredSpaceMegaBytes() * MEGA_BYTE;
    _behaviour = std::make_shared<AndroidCheckSpaceBehaviour>();
}

bool CheckSpaceService::IsEnoughSettingsHandler(const Core::ServiceSettings* serviceSettings,
                                                std::vector<std::exception_ptr>& exceptions) {
    if (serviceSettings && serviceSettings->GetSetting<CheckSpaceServiceSettings>()) return true;
    exceptions.push_back(std::make_exception_ptr(std::runtime_error("Can't find CheckSpaceServiceSettings")));
    return false;
}

Engine::Task<bool> CheckSpaceService::Initialize() {
    while (!_isManualCheck) co_await Engine::NextFrame{};
    SetState(Core::ServiceState::Initialization);
    if (!_behaviour) _behaviour = std::make_shared<AndroidCheckSpaceBehaviour>();
    // The local pointer keeps this back-end alive across the await, even if SetBehaviour replaces
    // the member meanwhile.
    std::shared_ptr<ICheckSpaceBehaviour> behaviour = _behaviour;
    co_await behaviour->Initialize();
    _isManualCheck = false;
    const std::int64_t available = behaviour->GetAvailableSpace();
    // A back-end that answers -1 fails even against a threshold of 0.
    SetState(available < _necessarySpace ? Core::ServiceState::Failed : Core::ServiceState::Success);
    co_return State() == Core::ServiceState::Success;
}

}  // namespace Services::ConcreteServices::CheckSpace
