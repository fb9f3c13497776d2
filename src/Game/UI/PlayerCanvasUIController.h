#pragma once
// The player canvas: the inventory menu, the crafting menu, the chat and the other panels behind a
// row of tabs and one close button. Its initialization hides every panel; showing or hiding the
// canvas raises OnActivateInventory(shown).
//
// - SetActiveController<T>(): the panel switch, then the tab row's UpdateTabsButtons.
// - SetActivePanel(object): shows that panel alone, remembers it as the active controller, then
//   UpdateTabsButtons. The panel form SetActiveController(panel) does neither.
// - OpenHud(): the open workbench is cleared (WorkbenchController::Clear), then the root goes back to
//   the HUD canvas.
// - Controller(): the crafting workbench controller, taken at injection (none without one).
#include "Architecture/Core/View/UIControllerParent.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

namespace Game::Craft::Workbenches {
class WorkbenchController;
}

namespace Game::UI {

class PlayerTabsUIController;

class PlayerCanvasUIController : public Architecture::Core::View::UIControllerParent {
public:
    using UIController = Architecture::Core::View::UIController;
    using UIControllerParent::SetActiveController;

    // Scene data.
    Engine::Ref<PlayerTabsUIController> _tabsPanel;
    Engine::Ref<Engine::Button> _closeButton;

    static Engine::Event<bool>& OnActivateInventory();

    template <class T>
    T* SetActiveController(bool state = true) {
        T* shown = UIControllerParent::SetActiveController<T>(state);
        UpdateTabsButtons();
        return shown;
    }

    UIController* ActiveController() const { return _activeController.Get(); }
    Game::Craft::Workbenches::WorkbenchController* Controller() const;
    void SetActivePanel(Engine::SceneObject* panelObject) override;
    void OpenHud();

    // Authoring-time set-up: also takes the tab row from the children.
    void Reset() override;

protected:
    void Inject(Architecture::Core::AbstractArchitectureManager& root) override;
    void Initialize() override;
    void StateChanged(bool state) override;

private:
    void UpdateTabsButtons();

    Engine::Ref<UIController> _activeController;
    Engine::Ref<Engine::Component> controller_;
};

}  // namespace Game::UI
