#pragma once
// The full-screen internet panel: shown exactly while the check is Failed, with a refresh control
// (CheckInternetController::Retry) and a quit control; the services' loading view is shown exactly
// while the check runs. `panel` should be a child object, so hiding it leaves this view subscribed.
#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIController.h"
#include "Services/ConcreteServices/Internet/CheckInternetController.h"
#include "Services/ConcreteServices/Views/LoadingView.h"
#include "engine/ui/Button.h"

namespace Services::ConcreteServices::Internet {

class CheckInternetUIController : public Architecture::Core::View::UIController,
                                  public Architecture::Core::View::IControllerHandler<CheckInternetController> {
public:
    Engine::Ref<Views::LoadingView> _loadingView;
    Engine::Ref<Engine::Button> _refreshButton;
    Engine::Ref<Engine::Button> _quitButton;

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void StateHandler(Core::ServiceState state);
    Engine::EventToken stateToken_;
    Engine::EventToken refreshToken_;
    Engine::EventToken quitToken_;
    bool subscribed_ = false;
};

}  // namespace Services::ConcreteServices::Internet
