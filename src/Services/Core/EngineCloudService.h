#pragma once
// Starts the engine's online-services core. Not necessary: a failure leaves it Failed and the
// start-up goes on. A core that is already initializing or initialized is not started again (the
// service then ends Failed).
#include "Services/Core/AbstractService.h"

namespace Services::Core {

class EngineCloudService : public AbstractService {
public:
    bool IsNecessary() const override { return false; }
    void Inject(ServicesManager&, ::Architecture::EventManager::EventManager&) override {}
    Engine::Task<bool> Initialize() override;
};

ENGINE_TYPE(EngineCloudService, "Services.Core.EngineCloudService").Base<AbstractService>();

}  // namespace Services::Core
