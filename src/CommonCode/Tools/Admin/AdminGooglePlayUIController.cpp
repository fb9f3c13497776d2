/*
 * Passes the panel's two button presses on to the sign-in service, which is looked up again at
 * each press, so a service that is registered late is still found and no pointer to it is held
 * between presses.
 */
#include "CommonCode/Tools/Admin/AdminGooglePlayUIController.h"

#include "CommonCode/Tools/Admin/AdminServices.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Admin {

ENGINE_TYPE(AdminGooglePlayUIController, "Tools.Admin.AdminGooglePlayUIController")
    .Base<Architecture::Core::View::UIController>();

std::shared_ptr<Services::ConcreteServices::Native::Authentication::AuthenticationManager>
AdminGooglePlayUIController::AuthenticationManager() {
    return AdminService<Services::ConcreteServices::Native::Authentication::AuthenticationManager>();
}

void AdminGooglePlayUIController::Connect() {
    if (auto service = AuthenticationManager()) service->AuthorizeIsIncognito(false);
}

void AdminGooglePlayUIController::SignOut() {
    if (auto service = AuthenticationManager()) service->Unauthorize();
}

}  // namespace Tools::Admin
