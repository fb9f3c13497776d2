/*
 * Routes the tab row's buttons and paints their selected state. The shop canvas is reached by
 * switching the root manager, chat by switching a panel inside the player canvas, and crafting by
 * clicking its tab button. UpdateTabsButtons derives the sprites from the panels themselves, so no
 * selected index is stored. The chat route can also raise a dialog, created on demand, whose
 * button leads to OpenCraft.
 */
#include "Game/UI/PlayerTabsUIController.h"

#include "CommonCode/Portable/UI/Buttons/GameButtonSpriteSwap.h"
#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "Game/UI/ShopCanvasUIController.h"
#include "Wrappers/Chat/ChatConnection.h"
#include "Wrappers/Chat/ChatUIController.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(PlayerTabsUIController, "Game.UI.PlayerTabsUIController").Base<Architecture::Core::View::UIController>();

using Patterns::Portable::UI::Buttons::GameButtonSpriteSwap;

void PlayerTabsUIController::Initialize() {
    UIController::Initialize();
    // Called for its side effect: the canvas found is cached in _playerCanvasUIController. A miss
    // is not remembered, so the next use looks again.
    Canvas();
}

PlayerCanvasUIController* PlayerTabsUIController::Canvas() {
    if (!_playerCanvasUIController)
        if (auto* root = GameUIManager::Instance())
            _playerCanvasUIController = root->GetControllerRecursive<PlayerCanvasUIController>();
    return _playerCanvasUIController.Get();
}

void PlayerTabsUIController::Subscribe() {
    UIController::Subscribe();
    UpdateTabsButtons();
}

void PlayerTabsUIController::UpdateTabsButtons() {
    // Stops at the end of the shorter list: with 5 tabs and 4 panels, tabs 0 to 3 are updated and
    // tab 4 keeps its sprite.
    for (std::size_t i = 0; i < _panels.size() && i < _gameTabs.size(); ++i) {
        auto* tab = _gameTabs[i].Get();
        auto* swap = tab ? tab->Owner()->GetComponentInChildren<GameButtonSpriteSwap>(true) : nullptr;
        if (!swap) continue;
        Engine::SceneObject* panel = _panels[i].Get();
        // A missing panel counts as closed, and so does one that is switched on under a hidden
        // parent.
        swap->SetState(panel && panel->ActiveInHierarchy());
    }
}

void PlayerTabsUIController::OpenInventory() {
    if (auto* root = GameUIManager::Instance()) root->SetActiveController<ShopCanvasUIController>();
}

void PlayerTabsUIController::OpenShop() {
    if (auto* root = GameUIManager::Instance()) root->SetActiveController<ShopCanvasUIController>();
}

void PlayerTabsUIController::OpenChat() {
    auto* canvas = Canvas();
    auto* chat = canvas ? canvas->GetControllerRecursive<Wrappers::Chat::ChatUIController>() : nullptr;
    if (!Wrappers::Chat::ChatConnection::IsObjectPlaced()) TryToShowDialogue();
    // The cast to the base type selects the overload that takes a panel. The switch does not wait
    // for the dialog to be answered, and chat is null here when the canvas has no chat controller.
    if (canvas) canvas->SetActiveController(static_cast<Architecture::Core::View::UIController*>(chat));
}

void PlayerTabsUIController::TryToShowDialogue() {
    if (Dialogue::GameDialogInstance::HasInstance()) {
        Show(true);
        return;
    }
    // Show needs the dialog host, so it runs from the callback once the instance is there. The
    // callback holds a Ref and checks it, since this row may be destroyed before then.
    Dialogue::GameDialogInstance::CreateInstance(this, [self = Engine::Ref<PlayerTabsUIController>(this)] {
        if (auto* tabs = self.Get()) tabs->Show(true);
    });
}

void PlayerTabsUIController::Show(bool state) {
    auto* host = Dialogue::GameDialogInstance::Instance();
    auto* dialog = host ? host->GetDialog(Dialogue::GameDialog::Size::Small) : nullptr;
    if (!dialog) return;
    dialog->SetActive(state);
    dialog->SetInfo(ChatTitle, ChatMessage, true);
    // The first action is left null: only the cancel button gets a handler, and that handler is
    // the way to the crafting tab.
    dialog->SetActions(nullptr, [self = Engine::Ref<PlayerTabsUIController>(this)] {
        if (auto* tabs = self.Get()) tabs->OpenCraft();
    });
    dialog->SetCancelText(ChatCancelText);
}

void PlayerTabsUIController::OpenCraft() {
    auto* tab = craftTab.Get();
    // A missing tab or button makes this a no-op, so the dialog's button then does not open
    // crafting.
    if (auto* button = tab ? tab->Button() : nullptr) button->OnClick().Invoke();
}

}  // namespace Game::UI
