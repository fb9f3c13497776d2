#pragma once
// The sign-in panel of the start-up: the running platform's sign-in button and an incognito button
// hand the player's choice to the sign-in service. The start-up waits for IsDone.
//
// - `Buttons` and `Platforms` are parallel: at creation every button whose platform is not the
//   running one is hidden.
// - A successful sign-in hides the panel, a failed one shows it again.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "platform/Core/PlatformInfo.h"

namespace Services::ConcreteServices::Native::Authentication {
class AuthenticationManager;
struct AuthenticationData;
}  // namespace Services::ConcreteServices::Native::Authentication

namespace Wrappers::Login {

class LoginUIController : public Engine::Component {
public:
    static constexpr const char* DialogTitle = "Google Play Connection";
    static constexpr const char* DialogMessage =
        "To use all game features you should connect to google play servicies.";
    static constexpr const char* DialogCancelText = "Skip";

    // Set in the scene.
    Engine::Ref<Engine::SceneObject> _panel;
    std::vector<Engine::Ref<Engine::SceneObject>> Buttons;  // one sign-in button per entry of Platforms
    std::vector<Platform::RuntimePlatform> Platforms;
    Engine::Ref<Engine::Button> _incognitoButton;

    // The sign-in service (null when there is none) and its record.
    static std::shared_ptr<Services::ConcreteServices::Native::Authentication::AuthenticationManager>
    AuthenticationManager();
    static std::shared_ptr<Services::ConcreteServices::Native::Authentication::AuthenticationData> Data();

    // The sign-in service exists and is connected, or the stored choice is incognito.
    virtual bool IsDone() const;
    // Shows or hides the panel object (when set); nothing else.
    virtual void SetActive(bool state);

    void ListenConnectResult(bool connected) { SetActive(!connected); }
    // The small dialog that offers the sign-in ("Skip" closes it).
    void Show(bool state);
    // Chooses sign-in and starts it.
    void Connect();
    void Incognito();

    // The running platform's button (null when it has none).
    Engine::SceneObject* PlatformButton() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<Services::ConcreteServices::Native::Authentication::AuthenticationManager> subscribed_;
    Engine::EventToken connectToken_;
    std::vector<std::pair<Engine::Ref<Engine::Button>, Engine::EventToken>> buttonTokens_;
    Engine::EventToken incognitoToken_;
};

}  // namespace Wrappers::Login
