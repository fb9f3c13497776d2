/*
 * Compares the configured sign-in type with the one a back-end accepts and reports a refusal as a
 * stored exception, without throwing.
 */
#include "Services/ConcreteServices/Native/Authentication/AbstractAuthenticationBehaviour.h"

#include <stdexcept>

namespace Services::ConcreteServices::Native::Authentication {

bool AbstractAuthenticationBehaviour::AcceptsType(const Core::ServiceSettings* settings,
                                                  std::vector<std::exception_ptr>* exceptions,
                                                  AuthenticationType accepted) {
    // A caller may pass no list; the local one then takes the reason and is discarded.
    std::vector<std::exception_ptr> local;
    auto& list = exceptions ? *exceptions : local;
    // Cleared even on success, so the list ends with no entry or exactly one.
    list.clear();
    auto authentication = settings ? settings->GetSetting<AuthenticationSettings>() : nullptr;
    if (!authentication) {
        list.push_back(std::make_exception_ptr(std::runtime_error("Can't find AuthenticationSettings")));
        return false;
    }
    if (authentication->AuthenticationType != accepted) {
        list.push_back(std::make_exception_ptr(std::runtime_error("Disabled")));
        return false;
    }
    return true;
}

}  // namespace Services::ConcreteServices::Native::Authentication
