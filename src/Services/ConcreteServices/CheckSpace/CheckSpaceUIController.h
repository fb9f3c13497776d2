#pragma once
// The free-space panel: shown exactly while the check is Failed, with a retry control
// (CheckSpaceController::Retry) and an exit control. `panel` should be a child object.
#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIController.h"
#include "Services/ConcreteServices/CheckSpace/CheckSpaceController.h"
#include "engine/ui/Button.h"

namespace Services::ConcreteServices::CheckSpace {

class CheckSpaceUIController : public Architecture::Core::View::UIController,
                               public Architecture::Core::View::IControllerHandler<CheckSpaceController> {
public:
    Engine::Ref<Engine::Button> _retryButton;
    Engine::Ref<Engine::Button> _exitButton;

    // Ends the application.
    void Exit();
    void OnDestroyed() override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::EventToken stateToken_;
    Engine::EventToken retryToken_;
    Engine::EventToken exitToken_;
    CheckSpaceController* stateSource_ = nullptr;
    bool buttonsBound_ = false;
};

}  // namespace Services::ConcreteServices::CheckSpace
