#pragma once
// The HUD's build controls.
//
// | button  | shown                  | interactable                              | action                          |
// | accept  | while a placement runs | as laid out                               | ConstructController::Accept     |
// | destroy | while none runs        | the destroy controller's selection active | BuildController::Destroy        |
// | cancel  | as laid out            | while a placement runs                    | ConstructController::Cancel     |
// | rotate  | as laid out            | while a placement runs                    | ConstructController::Rotate     |
// | move    | as laid out            | the move controller's selection active    | BuildController::Replace        |
// | upgrade | as laid out            | the upgrade model's selection active      | UpgradeController::InvokeUpgradeView
// |
//
// Initialization hides the panel, sets the no-placement state and makes move and upgrade not
// interactable. Shown, it takes the current placement state and the three selections' activity, then
// follows the placement state and the three OnObjectSelected events and runs the buttons' actions;
// hidden, it lets all of them go.
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "Game/Core/BuildSystem/PlacingData.h"
#include "Game/Core/BuildSystem/Replace/DestroyBuildController.h"
#include "Game/Core/BuildSystem/Replace/ReplaceManager.h"
#include "Game/Core/BuildSystem/Upgrade/UpgradeModel.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

namespace Game::BuildSystem {
class BuildController;
class ConstructController;
}  // namespace Game::BuildSystem

namespace Scripts::Game::Core::BuildSystem::UI {

class BuildInputUIController : public Architecture::Core::View::UIController {
public:
    // Scene data.
    Engine::Ref<Engine::Button> acceptButton;
    Engine::Ref<Engine::Button> destroyButton;
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::Button> moveButton;
    Engine::Ref<Engine::Button> upgradeButton;
    Engine::Ref<Engine::Button> rotateButton;

    bool IsConstructing() const { return _isConstructing; }

    static ::Game::BuildSystem::BuildController* BuildController();
    static ::Game::BuildSystem::ConstructController* ConstructController();

    void OnBuildState(::Game::BuildSystem::PlacingDataPtr placingData);
    void ListenReplaceButton(bool state);
    void ListenUpgradeButton(bool state);
    void ListenDestroyState(bool state);

    void Accept();
    void Cancel();
    void Rotate();
    void Replace();
    void Destroy();
    void Upgrade();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    struct Wired {
        Engine::Ref<Engine::Button> button;
        Engine::EventToken token;
    };
    void Wire(const Engine::Ref<Engine::Button>& button, void (BuildInputUIController::*action)());

    bool _isConstructing = false;
    Engine::EventToken state_;
    Engine::EventToken upgradeSelected_;
    Engine::EventToken moveSelected_;
    Engine::EventToken destroySelected_;
    // The selections listened to, so that hiding leaves the very ones it joined.
    Engine::Ref<::Game::BuildSystem::Upgrade::UpgradeModel> upgradeModel_;
    Engine::Ref<::Game::BuildSystem::Replace::ReplaceManager> mover_;
    Engine::Ref<::Game::BuildSystem::Replace::DestroyBuildController> destroyer_;
    std::vector<Wired> wired_;
};

}  // namespace Scripts::Game::Core::BuildSystem::UI
