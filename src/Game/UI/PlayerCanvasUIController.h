#pragma once
// The player canvas: the inventory menu, the crafting menu and the other panels behind one close
// button. Its initialization hides every panel; showing or hiding the canvas raises
// OnActivateInventory(shown). SetActivePanel(object) shows that panel alone and remembers it.
// OpenHud(): the open workbench is cleared (WorkbenchController::Clear), then the root goes back to
// the HUD canvas.
#include "Architecture/Core/View/UIControllerParent.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::UI {

class PlayerCanvasUIController : public Architecture::Core::View::UIControllerParent {
public:
    using UIController = Architecture::Core::View::UIController;
    using UIControllerParent::SetActiveController;

    static Engine::Event<bool>& OnActivateInventory();

    UIController* ActiveController() const { return _activeController.Get(); }
    void SetActivePanel(Engine::SceneObject* panelObject) override;
    void OpenHud();

protected:
    void Initialize() override;
    void StateChanged(bool state) override;

private:
    Engine::Ref<UIController> _activeController;
};

}  // namespace Game::UI
