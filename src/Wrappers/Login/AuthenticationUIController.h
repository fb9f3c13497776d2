#pragma once
// The menu's sign-in button for a player who plays incognito: pressing it signs in. Shown at
// creation exactly when the stored choice is Incognito; a sign-in result hides (true) or shows it.
#include <memory>

#include "Architecture/Core/View/UIController.h"
#include "engine/ui/Button.h"

namespace Services::ConcreteServices::Native::Authentication {
class AuthenticationManager;
struct AuthenticationData;
}  // namespace Services::ConcreteServices::Native::Authentication

namespace Wrappers::Login {

class AuthenticationUIController : public Architecture::Core::View::UIController {
public:
    Engine::Ref<Engine::Button> Button;  // set in the scene

    static std::shared_ptr<Services::ConcreteServices::Native::Authentication::AuthenticationManager>
    AuthenticationManager();
    static std::shared_ptr<Services::ConcreteServices::Native::Authentication::AuthenticationData> Data();
    static bool IsIncognito();

    // Signs out a signed-in player; starts a sign-in for an incognito one.
    void Login();
    void ListenConnectResult(bool connected) { SetActive(!connected); }

    void OnCreate() override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    std::weak_ptr<Services::ConcreteServices::Native::Authentication::AuthenticationManager> subscribed_;
    Engine::EventToken connectToken_, clickToken_;
};

}  // namespace Wrappers::Login
