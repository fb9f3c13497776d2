#pragma once
// The sign-in back-end over the platform game service (accepts AuthenticationType::GameService).
#include <memory>

#include "Services/ConcreteServices/Native/Authentication/AbstractAuthenticationBehaviour.h"
#include "platform/SignIn/ISignInBackend.h"

namespace Services::ConcreteServices::Native::Authentication {

class GameServiceAuthenticationBehaviour : public AbstractAuthenticationBehaviour {
public:
    bool InjectSettings(const Core::ServiceSettings* settings) override { return IsEnoughSettings(settings, nullptr); }
    bool IsEnoughSettings(const Core::ServiceSettings* settings, std::vector<std::exception_ptr>* exceptions) override;

    // Activates the platform client (Platform::SignInPlatform::Current()); a platform error faults it.
    Engine::Task<bool> Initialize() override;
    void Connect() override;
    void Disconnect() override;
    // The platform's answer to a sign-in, on the main thread.
    void ConnectResultHandler(bool success);

    const std::shared_ptr<Platform::ISignInBackend>& GameServiceClient() const { return client_; }

private:
    std::shared_ptr<Platform::ISignInBackend> client_;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace Services::ConcreteServices::Native::Authentication
