#pragma once
// The version panel: shown while the check runs or has failed; the loading view exactly while it
// runs, `_failPanel` (with the quit control, wired by the scene to CheckVersionController::Quit)
// exactly while it has failed. `panel` should be a child object.
#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIController.h"
#include "Services/ConcreteServices/CheckVersion/CheckVersionController.h"
#include "Services/ConcreteServices/Views/LoadingView.h"

namespace Services::ConcreteServices::CheckVersion {

class CheckVersionUIController : public Architecture::Core::View::UIController,
                                 public Architecture::Core::View::IControllerHandler<CheckVersionController> {
public:
    Engine::Ref<Views::LoadingView> _loadingView;
    Engine::Ref<Engine::SceneObject> _failPanel;

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void StateHandler(Core::ServiceState state);
    Engine::EventToken stateToken_;
    bool subscribed_ = false;
};

}  // namespace Services::ConcreteServices::CheckVersion
