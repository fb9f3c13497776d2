/*
 * Declares a panel that follows its controller's service state and passes the player's choice on:
 * one button merely hides the panel, the other asks the controller to authorize.
 */
#pragma once
// The view of the older sign-in service: two choice buttons, shown while its controller's service is
// Success. Whoever builds the screen sets `Controller`; the game never does.
#include <memory>

#include "Architecture/Core/View/UIController.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationController.h"
#include "Services/ConcreteServices/Views/LoadingView.h"
#include "engine/ui/Button.h"

namespace Services::ConcreteServices::Native::Authentication::View {

class AuthenticationUIController : public Architecture::Core::View::UIController {
public:
    Engine::Ref<Engine::Button> _incognitoButton;
    Engine::Ref<Engine::Button> _notIncognitoButton;

    const std::shared_ptr<AuthenticationController>& Controller() const { return controller_; }
    // Only stores the pointer. A view that is already subscribed keeps listening to the previous
    // controller until it unsubscribes and subscribes again.
    void SetController(std::shared_ptr<AuthenticationController> controller) { controller_ = std::move(controller); }
    Views::LoadingView* LoadingView() const { return _loadingView.Get(); }

    void ChangeServiceState(Core::ServiceState state) { SetActive(state == Core::ServiceState::Success); }
    void IncognitoChoose() { SetActive(false); }
    // Leaves the panel visible; hiding it is up to a later state change.
    void NotIncognitoChoose() {
        if (controller_) controller_->Authorize();
    }

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    std::shared_ptr<AuthenticationController> controller_;
    Engine::Ref<Views::LoadingView> _loadingView;
    Engine::EventToken incognitoToken_, notIncognitoToken_, stateToken_;
    // Weak, so the subscription does not keep a replaced controller alive; if it is gone, there is
    // nothing left to unsubscribe from.
    std::weak_ptr<AuthenticationController> subscribed_;
};

}  // namespace Services::ConcreteServices::Native::Authentication::View
