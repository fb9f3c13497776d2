#pragma once
// The base of the sign-in back-ends kept for SDKs this build does not have: it accepts one
// AuthenticationType, its Initialize answers false and it never signs in.
#include "Services/ConcreteServices/Native/Authentication/AbstractAuthenticationBehaviour.h"

namespace Services::ConcreteServices::Native::Authentication {

template <AuthenticationType Accepted>
class EmptyAuthenticationBehaviour : public AbstractAuthenticationBehaviour {
public:
    bool InjectSettings(const Core::ServiceSettings* settings) override { return IsEnoughSettings(settings, nullptr); }
    bool IsEnoughSettings(const Core::ServiceSettings* settings, std::vector<std::exception_ptr>* exceptions) override {
        return AcceptsType(settings, exceptions, Accepted);
    }
    Engine::Task<bool> Initialize() override { return Engine::FromResult(false); }
    void Connect() override {}
    void Disconnect() override {}
};

}  // namespace Services::ConcreteServices::Native::Authentication
