#pragma once
// The base of every service. Services set their own state during Initialize (typically
// Initialization, then Success or Failed); setting the state raises OnChangeState with it.
#include "Services/Core/IService.h"

namespace Services::Core {

class AbstractService : public IService {
public:
    bool IsNecessary() const override = 0;
    void Inject(ServicesManager& servicesManager,
                ::Architecture::EventManager::EventManager& eventManager) override = 0;
    Engine::Task<bool> Initialize() override = 0;

    Engine::Event<ServiceState>& OnChangeState() override { return onChangeState_; }
    ServiceState State() const override { return state_; }

    // Empties the given list (a local one when none is given) and asks the handler.
    bool IsEnoughSettings(const ServiceSettings* serviceSettings, std::vector<std::exception_ptr>* exceptions) override;

    // The services manager resets a ready-made service through this (it raises OnChangeState).
    void ResetState() { SetState(ServiceState::NotInitialized); }

protected:
    friend class ServicesManager;  // ends a step that threw as Failed
    void SetState(ServiceState value) {
        state_ = value;
        onChangeState_.Raise(value);
    }
    virtual bool IsEnoughSettingsHandler(const ServiceSettings* serviceSettings,
                                         std::vector<std::exception_ptr>& exceptions);

private:
    Engine::Event<ServiceState> onChangeState_;
    ServiceState state_ = ServiceState::NotInitialized;
};

ENGINE_TYPE(AbstractService, "Services.Core.AbstractService").Implements<IService>();

}  // namespace Services::Core
