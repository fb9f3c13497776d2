#pragma once
// The tab row of the player canvas: tab i (_gameTabs, each carrying a sprite-swap button) belongs to
// panel i (_panels). UpdateTabsButtons shows the active sprite on exactly the tabs whose panels are
// active (an absent sprite hides the tab graphic); it runs when the row is enabled and after each
// panel switch of the player canvas.
//
// - OpenInventory / OpenShop: root to the shop canvas.
// - OpenChat: the player canvas's chat panel; without a placed "RadioTable" the small dialog first
//   ("Chat", "Place RADIO to start chatting with other players", one button "Ok" that opens the
//   crafting tab), loading the dialog scene when it is missing. The panel is shown through the
//   canvas's panel form (the tabs and the active controller stay as they were).
// - OpenCraft: clicks the crafting tab, as the player would.
// - _playerCanvasUIController: looked up under GameUIManager at initialization (and at use) when not set.
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/Buttons/GameButton.h"
#include "CommonCode/Portable/UI/Buttons/GameButtonGroup.h"
#include "CommonCode/Portable/UI/UISlot/ViewHandler.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Game::UI {

class PlayerCanvasUIController;

class PlayerTabsUIController : public Architecture::Core::View::UIController {
public:
    static constexpr const char* ChatTitle = "Chat";
    static constexpr const char* ChatMessage = "Place RADIO to start chatting with other players";
    static constexpr const char* ChatCancelText = "Ok";

    // Scene data.
    Engine::Ref<Patterns::Portable::UI::Buttons::GameButtonGroup> activeGroup;
    Engine::Ref<Patterns::Portable::UI::Buttons::GameButton> craftTab;
    std::vector<Engine::Ref<Patterns::Portable::UI::UISlot::ViewHandler>> _gameTabs;
    std::vector<Engine::Ref<Engine::SceneObject>> _panels;
    Engine::Ref<PlayerCanvasUIController> _playerCanvasUIController;

    void UpdateTabsButtons();
    void OpenInventory();
    void OpenShop();
    void OpenChat();
    void TryToShowDialogue();
    void Show(bool state);
    void OpenCraft();

protected:
    void Initialize() override;
    void Subscribe() override;

private:
    // The player canvas, looked up when not set.
    PlayerCanvasUIController* Canvas();
};

}  // namespace Game::UI
