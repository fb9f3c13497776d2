#pragma once
// The sign-in panel of the start-up: a sign-in button and an incognito button hand the player's
// choice to the sign-in service.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

namespace Services::ConcreteServices::Native::Authentication {
class AuthenticationManager;
}

namespace Wrappers::Login {

class LoginUIController : public Engine::Component {
public:
    // Set in the scene.
    Engine::Ref<Engine::SceneObject> _panel;
    Engine::Ref<Engine::Button> signInButton;
    Engine::Ref<Engine::Button> _incognitoButton;

    // The sign-in service exists and is connected, or the stored choice is incognito.
    bool IsDone() const;
    // Shows or hides the panel object (when set).
    void SetActive(bool state);

    void SignIn();
    void PlayIncognito();

    void OnEnable() override;
    void OnDisable() override;

private:
    static Services::ConcreteServices::Native::Authentication::AuthenticationManager* Service();
    Engine::EventToken signInToken_, incognitoToken_;
};

}  // namespace Wrappers::Login
