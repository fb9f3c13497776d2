#pragma once
// The free-space gate: a necessary start-up service that fails while the storage of the persistent
// data folder has less free space than its settings require (equal passes). After a failure it
// measures again only when the player asks (Retry).
#include <cstdint>
#include <memory>

#include "Services/ConcreteServices/CheckSpace/ICheckSpaceBehaviour.h"
#include "Services/Core/AbstractService.h"

namespace Services::ConcreteServices::CheckSpace {

class CheckSpaceService : public Core::AbstractService {
public:
    static constexpr std::int64_t MEGA_BYTE = 1048576;

    bool IsNecessary() const override { return true; }
    // Reads the required megabytes from the entry's settings; creates the device back-end.
    void Inject(Core::ServicesManager& servicesManager,
                ::Architecture::EventManager::EventManager& eventManager) override;
    Engine::Task<bool> Initialize() override;

    void Retry() { _isManualCheck = true; }
    std::int64_t NecessarySpace() const { return _necessarySpace; }
    // Replaces the back-end (tests, other platforms).
    void SetBehaviour(std::shared_ptr<ICheckSpaceBehaviour> behaviour) { _behaviour = std::move(behaviour); }

protected:
    bool IsEnoughSettingsHandler(const Core::ServiceSettings* serviceSettings,
                                 std::vector<std::exception_ptr>& exceptions) override;

private:
    bool _isManualCheck = true;
    std::shared_ptr<ICheckSpaceBehaviour> _behaviour;
    std::int64_t _necessarySpace = 0;
};

ENGINE_TYPE(CheckSpaceService, "Services.ConcreteServices.CheckSpace.CheckSpaceService").Base<Core::AbstractService>();

}  // namespace Services::ConcreteServices::CheckSpace
