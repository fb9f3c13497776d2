#pragma once
// The marker service placed last in the services list: announces that the services before it are ready.
#include "Services/Core/AbstractService.h"

namespace Services::Core {

class FinallyInitializedService : public AbstractService {
public:
    bool IsNecessary() const override { return true; }
    void Inject(ServicesManager& servicesManager, ::Architecture::EventManager::EventManager& eventManager) override;
    Engine::Task<bool> Initialize() override;

private:
    ::Architecture::EventManager::EventManager* _eventManager = nullptr;
};

ENGINE_TYPE(FinallyInitializedService, "Services.Core.FinallyInitializedService").Base<AbstractService>();

}  // namespace Services::Core
