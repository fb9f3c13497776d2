/*
 * Connects the sign-in panel's buttons to the authentication service and shows or hides the panel
 * by the outcome. OnCreate hides the buttons of other platforms, OnEnable sets the panel from
 * IsDone and then subscribes to the service and the buttons, and OnDisable undoes those
 * subscriptions with the stored tokens. A click runs Connect or Incognito, which pass the choice
 * on; a change of connection comes back through ListenConnectResult. The service may be absent, so
 * it is tested wherever it is used.
 */
#include "Wrappers/Login/LoginUIController.h"

#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"
#include "engine/log/Debug.h"

namespace Wrappers::Login {

using Services::ConcreteServices::Native::Authentication::AuthenticationData;
using Services::ConcreteServices::Native::Authentication::AuthenticationState;
using Manager = Services::ConcreteServices::Native::Authentication::AuthenticationManager;

std::shared_ptr<Manager> LoginUIController::AuthenticationManager() { return Manager::Current(); }

std::shared_ptr<AuthenticationData> LoginUIController::Data() {
    auto service = AuthenticationManager();
    return service ? service->Data() : nullptr;
}

bool LoginUIController::IsDone() const {
    auto service = AuthenticationManager();
    if (!service) return false;
    if (service->IsConnected()) return true;
    // Incognito counts as done without a connection. While there is no record, the null test ends
    // the expression and the answer is false.
    return service->Data() && service->Data()->IsIncognito == AuthenticationState::Incognito;
}

void LoginUIController::SetActive(bool state) {
    if (_panel) _panel->SetActive(state);
}

void LoginUIController::Show(bool state) {
    auto* host = Dialogue::GameDialogInstance::Instance();
    auto* dialog = host ? host->GetDialog(Dialogue::GameDialog::Size::Small) : nullptr;
    if (!dialog) {
        Engine::Debug::LogWarning("[LoginUIController] No dialog to show", this);
        return;
    }
    dialog->SetActive(state);
    dialog->SetInfo(DialogTitle, DialogMessage, true);
    // The dialog keeps the action after Show returns, so the action holds a Ref and tests it
    // before calling Connect instead of using the raw pointer.
    Engine::Ref<LoginUIController> self(this);
    dialog->SetActions(
        [self] {
            if (self) self->Connect();
        },
        nullptr);
    dialog->SetCancelText(DialogCancelText);
}

void LoginUIController::Connect() {
    if (auto service = AuthenticationManager()) {
        // The incognito choice is withdrawn first, so Authorize starts with it already false.
        service->AuthorizeIsIncognito(false);
        service->Authorize();
    } else {
        Engine::Debug::LogWarning("[LoginUIController] No sign-in service", this);
    }
}

void LoginUIController::Incognito() {
    if (auto service = AuthenticationManager())
        service->AuthorizeIsIncognito(true);
    else
        Engine::Debug::LogWarning("[LoginUIController] No sign-in service", this);
}

Engine::SceneObject* LoginUIController::PlatformButton() const {
    // Stops at the shorter list: with three platforms and two buttons only indexes 0 and 1 are
    // read. The first match with a set button wins.
    for (std::size_t i = 0; i < Platforms.size() && i < Buttons.size(); ++i)
        if (Platforms[i] == Platform::CurrentPlatform() && Buttons[i]) return Buttons[i].Get();
    return nullptr;
}

void LoginUIController::OnCreate() {
    if (Platforms.size() != Buttons.size())
        Engine::Debug::LogWarning("[LoginUIController] Buttons and Platforms differ in length", this);
    // Only hides: the current platform's button, and any button beyond the shorter list, keeps the
    // state it has in the scene.
    for (std::size_t i = 0; i < Platforms.size() && i < Buttons.size(); ++i)
        if (Platforms[i] != Platform::CurrentPlatform() && Buttons[i]) Buttons[i]->SetActive(false);
}

void LoginUIController::OnEnable() {
    SetActive(!IsDone());
    if (auto service = AuthenticationManager()) {
        connectToken_ =
            service->OnConnectStateChanged.Add(this, [this](bool connected) { ListenConnectResult(connected); });
        // Held weakly so the panel does not keep the service alive, and remembered so that
        // OnDisable removes the token from this same service even if the current one has changed
        // by then.
        subscribed_ = service;
    }
    buttonTokens_.clear();
    // Empty entries and objects without a Button component are skipped. Each token is stored
    // beside its button because it can only be removed there.
    for (auto& object : Buttons)
        if (auto* button = object ? object->GetComponent<Engine::Button>() : nullptr)
            buttonTokens_.emplace_back(button, button->OnClick().AddListener(this, [this] { Connect(); }));
    if (_incognitoButton) incognitoToken_ = _incognitoButton->OnClick().AddListener(this, [this] { Incognito(); });
}

void LoginUIController::OnDisable() {
    if (auto service = subscribed_.lock()) service->OnConnectStateChanged.Remove(connectToken_);
    subscribed_.reset();
    for (auto& [button, token] : buttonTokens_)
        if (button) button->OnClick().RemoveListener(token);
    buttonTokens_.clear();
    if (_incognitoButton) _incognitoButton->OnClick().RemoveListener(incognitoToken_);
}

}  // namespace Wrappers::Login
