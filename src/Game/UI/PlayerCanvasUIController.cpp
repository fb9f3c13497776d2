#include "Game/UI/PlayerCanvasUIController.h"

#include "Game/Core/CraftSystem/Workbenches/WorkbenchController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"

namespace Game::UI {

Engine::Event<bool>& PlayerCanvasUIController::OnActivateInventory() {
    static Engine::Event<bool> event;
    return event;
}

void PlayerCanvasUIController::SetActivePanel(Engine::SceneObject* panelObject) {
    _activeController = UIControllerParent::SetActiveController(panelObject);
}

void PlayerCanvasUIController::OpenHud() {
    if (auto* workbenches = Game::Craft::Workbenches::WorkbenchController::Instance()) workbenches->Clear();
    if (auto* root = GameUIManager::Instance()) root->SetActiveController<GameCanvasUIController>();
}

void PlayerCanvasUIController::Initialize() {
    UIControllerParent::Initialize();
    for (auto& p : panels)
        if (UIController* panel = p.Get()) panel->SetActive(false);
}

void PlayerCanvasUIController::StateChanged(bool state) {
    UIControllerParent::StateChanged(state);
    OnActivateInventory().Raise(state);
}

}  // namespace Game::UI
