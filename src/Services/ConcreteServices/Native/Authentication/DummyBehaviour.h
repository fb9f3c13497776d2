#pragma once
// A sign-in back-end that simulates a slow sign-in (10 s of game time), for trying the screens. It
// accepts no settings, so the service never chooses it; its loop starts when it is constructed.
#include <memory>

#include "Services/ConcreteServices/Native/Authentication/AbstractAuthenticationBehaviour.h"

namespace Services::ConcreteServices::Native::Authentication {

class DummyBehaviour : public AbstractAuthenticationBehaviour {
public:
    static constexpr double PollSeconds = 1.0;
    static constexpr double SignInSeconds = 10.0;

    DummyBehaviour();
    ~DummyBehaviour() override;

    bool InjectSettings(const Core::ServiceSettings*) override { return false; }
    bool IsEnoughSettings(const Core::ServiceSettings*, std::vector<std::exception_ptr>*) override { return false; }

    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    // Ignored while loading; else starts the simulated sign-in.
    void Connect() override;
    // Cancels a pending simulated sign-in (which ends the loop) and reports false.
    void Disconnect() override;

    // The cancellation of the pending simulated sign-in (set by Disconnect).
    struct CancellationSource {
        bool cancelled = false;
    };

private:
    // The loop reaches the back-end only through this handle: it reads empty once the back-end is
    // gone, and the loop ends then.
    static Engine::Task<void> SimulationLoop(std::weak_ptr<DummyBehaviour*> self);

    std::shared_ptr<CancellationSource> _cancellationTokenSource;
    std::shared_ptr<DummyBehaviour*> self_ = std::make_shared<DummyBehaviour*>(this);
};

}  // namespace Services::ConcreteServices::Native::Authentication
