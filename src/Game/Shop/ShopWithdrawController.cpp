/*
 * Tells the player that gold or coins are missing and leads from the dialog to the matching shop
 * tab. SetHardError and SetSoftError check for the game screen root first, then fill the dialog,
 * whose callbacks call OpenHardShop or OpenSoftShop. Both of these go through OpenTab. A missing
 * scene object ends the step, in most cases with a warning in the log.
 */
#include "Game/Shop/ShopWithdrawController.h"

#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Game/Shop/ShopConfirmationUIController.h"
#include "Game/Shop/ShopController.h"
#include "Game/Shop/ShopMenuUIController.h"
#include "Game/UI/GameUIManager.h"
#include "engine/log/Debug.h"

namespace {

constexpr const char* kNoRoot = "[ShopManager] cant call error. GameUIManager == NULL";

// Makes the shop's screen active, then fills it with the tab's slots. Null means that there is no
// shop or that it gave no menu, so callers must check the result.
ShopMenuUIController* OpenTab(int tab) {
    ShopController* shop = ShopController::Instance();
    if (!shop) {
        Engine::Debug::LogWarning("[ShopManager] No shop in this scene");
        return nullptr;
    }
    ShopMenuUIController* menu = shop->SetActiveUIController();
    if (menu) menu->CreateSlots(tab);
    return menu;
}

}  // namespace

void ShopWithdrawController::SetHardError() {
    if (!Game::UI::GameUIManager::HasInstance()) {
        Engine::Debug::LogWarning(kNoRoot);
        return;
    }
    Dialogue::GameDialog* dialog = Dialogue::GameDialogInstance::Instance();
    if (!dialog) {
        Engine::Debug::LogWarning("[ShopManager] No game dialog: the missing gold is not shown");
        return;
    }
    // The callback makes its own ShopWithdrawController instead of capturing this. The class has
    // no data members, so a temporary one will do, and the callback may run after the caller's
    // object is gone.
    dialog->DisplayDialog(
        "You have not enought gold!", "Do you wanna visit shop to get it?",
        [] { ShopWithdrawController().OpenHardShop(); }, nullptr);
    if (auto* panel = dialog->GetDialog(Dialogue::GameDialog::Size::Small)) panel->SetActive(true);
}

void ShopWithdrawController::SetSoftError(Engine::Component* host) {
    if (!Game::UI::GameUIManager::HasInstance()) {
        Engine::Debug::LogWarning(kNoRoot);
        return;
    }
    if (Dialogue::GameDialogInstance::HasInstance()) {
        Show(true);
        return;
    }
    // The dialog does not exist yet, so Show is handed over as a callback instead of being called
    // here, where it would find no panel.
    Dialogue::GameDialogInstance::CreateInstance(host, [] { ShopWithdrawController().Show(); });
}

// The texts and actions are written for either state, so Show(false) also refills the panel before
// hiding it.
void ShopWithdrawController::Show(bool state) {
    Dialogue::GameDialog* dialog = Dialogue::GameDialogInstance::Instance();
    auto* panel = dialog ? dialog->GetDialog(Dialogue::GameDialog::Size::Small) : nullptr;
    if (!panel) {
        Engine::Debug::LogWarning("[ShopManager] No game dialog: the missing coins are not shown");
        return;
    }
    panel->SetInfo("Not enough coins!", "Do you wanna visit shop to get it?", true);
    panel->SetActions(nullptr, [] { ShopWithdrawController().OpenSoftShop(); });
    panel->SetCancelText("No");
    panel->SetActive(state);
}

void ShopWithdrawController::OpenHardShop() { OpenTab(ShopController::CoinsTab); }

void ShopWithdrawController::OpenSoftShop() {
    // The tab is opened first because the confirmation panel is reached through the menu that
    // OpenTab returns. Without a shop, both OpenTab's warning and the one below are logged.
    ShopMenuUIController* menu = OpenTab(ExchangeTab);
    ShopController* shop = ShopController::Instance();
    ShopConfirmationUIController* panel = menu ? menu->ConfirmationUiController.Get() : nullptr;
    auto pivot = shop ? shop->ShopModel()->GetPivot(CoinExchangeShopId) : nullptr;
    if (panel && pivot)
        panel->AskConfirmation(pivot, nullptr);
    else
        Engine::Debug::LogWarning("[ShopManager] No confirmation panel for " + std::to_string(CoinExchangeShopId));
}
