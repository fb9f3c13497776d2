#pragma once
// Developer panel of the sign-in service: record the state as authorized (nothing connects), or sign
// out. Nothing without the service.
#include <memory>

#include "Architecture/Core/View/UIController.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"

namespace Tools::Admin {

class AdminGooglePlayUIController : public Architecture::Core::View::UIController {
public:
    static std::shared_ptr<Services::ConcreteServices::Native::Authentication::AuthenticationManager>
    AuthenticationManager();

    void Connect();
    void SignOut();
};

}  // namespace Tools::Admin
