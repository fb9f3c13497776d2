/*
 * Switches the panels of the player canvas and keeps the tab row in line with them. Initialize
 * hides the panels; SetActivePanel then records the shown controller and refreshes the tabs, which
 * read the panels' state and so must be updated after the switch. Inject supplies the workbench
 * controller that OpenHud clears before leaving for the HUD.
 */
#include "Game/UI/PlayerCanvasUIController.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/PlayerTabsUIController.h"

namespace Game::UI {

using Game::Craft::Workbenches::WorkbenchController;

Engine::Event<bool>& PlayerCanvasUIController::OnActivateInventory() {
    // A function-local static: one event shared by all canvases and built at the first call, so a
    // listener can subscribe before a canvas exists.
    static Engine::Event<bool> event;
    return event;
}

WorkbenchController* PlayerCanvasUIController::Controller() const {
    return dynamic_cast<WorkbenchController*>(controller_.Get());
}

void PlayerCanvasUIController::SetActivePanel(Engine::SceneObject* panelObject) {
    _activeController = UIControllerParent::SetActiveController(panelObject);
    UpdateTabsButtons();
}

void PlayerCanvasUIController::UpdateTabsButtons() {
    if (auto* tabs = _tabsPanel.Get()) tabs->UpdateTabsButtons();
}

void PlayerCanvasUIController::OpenHud() {
    WorkbenchController* workbenches = Controller();
    // Falls back to the global instance when injection gave no controller, so the workbench is
    // still cleared.
    if (!workbenches) workbenches = WorkbenchController::Instance();
    if (workbenches) workbenches->Clear();
    if (auto* root = GameUIManager::Instance()) root->SetActiveController<GameCanvasUIController>();
}

void PlayerCanvasUIController::Reset() {
    UIControllerParent::Reset();
    _tabsPanel = GetController<PlayerTabsUIController>();
}

void PlayerCanvasUIController::Inject(Architecture::Core::AbstractArchitectureManager& root) {
    UIControllerParent::Inject(root);
    if (auto* controllers = root.ControllersManager()) {
        const auto found = controllers->GetControllers<WorkbenchController>();
        // The first one found is taken. An empty result sets the reference to null, but without a
        // controllers manager the earlier value stays.
        controller_ = found.empty() ? nullptr : found.front();
    }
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
