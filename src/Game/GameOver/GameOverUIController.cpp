/*
 * Turns the two respawn buttons into calls on PlayerDeathManager: the free one passes straight
 * through, the paid one takes coins first. When coins are short, control goes through
 * SetActiveDialog() and Show() to the ad action, whose completion tops up the wallet.
 */
#include "Game/GameOver/GameOverUIController.h"

#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Dialogue/GameDialogUIConroller.h"
#include "Game/GameOver/PlayerDeathManager.h"
#include "Systems/TimeManager/TimeManager.h"
#include "Systems/Wallet/WalletsManager.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GameOver {

ENGINE_TYPE(GameOverUIController, "Game.GameOver.GameOverUIController");

namespace {
std::shared_ptr<Systems::Wallet::CurrencyWallet> Coins() {
    auto* wallets = Systems::Wallet::WalletsManager::Instance();
    return wallets ? wallets->GetWallet(Systems::Wallet::WalletsManager::HARD_PREFS_NAME) : nullptr;
}
}  // namespace

PlayerDeathManager* GameOverUIController::Controller() const { return PlayerDeathManager::Instance(); }

Engine::TimeSpan GameOverUIController::TimeLasts() const {
    auto* controller = Controller();
    const auto now = Systems::TimeManager::TimeManager::RuntimeTime();
    // A death at 12:00:00 has the die time 12:02:00, so at 12:00:30 this gives 90 seconds, and
    // after 12:02:00 it turns negative. Without a manager it is zero.
    return (controller ? controller->DieTime() : now) - now;
}

void GameOverUIController::Subscribe() {
    UIController::Subscribe();
    if (auto* button = regularRespawnButton.Get())
        regular_ = button->OnClick().AddListener(this, [this] { Respawn(); });
    if (auto* button = premiumRespawnButton.Get())
        premium_ = button->OnClick().AddListener(this, [this] { RespawnHere(); });
}

void GameOverUIController::Unsubscribe() {
    if (auto* button = regularRespawnButton.Get()) button->OnClick().RemoveListener(regular_);
    if (auto* button = premiumRespawnButton.Get()) button->OnClick().RemoveListener(premium_);
    UIController::Unsubscribe();
}

void GameOverUIController::Respawn() {
    if (auto* controller = Controller()) controller->Respawn();
}

void GameOverUIController::RespawnHere() {
    auto coins = Coins();
    // A missing wallet counts as too few coins. At the default cost, 19 coins open the dialog and
    // 20 go on to Spend().
    if (!coins || coins->Currency() < RespawnCost) {
        SetActiveDialog(true);
        return;
    }
    if (!coins->Spend(RespawnCost)) return;  // a cost below 1 is refused by the wallet
    if (auto* controller = Controller()) controller->RespawnWithItems();
}

void GameOverUIController::SetActiveDialog(bool state) {
    if (Dialogue::GameDialogInstance::HasInstance()) {
        Show(state);
        return;
    }
    // Only a request to show creates the dialog host; hiding one that does not exist needs no
    // work. Show() is handed over as the callback because it needs the host.
    if (state) Dialogue::GameDialogInstance::CreateInstance(this, [this, state] { Show(state); });
}

void GameOverUIController::Show(bool state) {
    auto* host = Dialogue::GameDialogInstance::Instance();
    auto* dialog = host ? host->GetDialog(Dialogue::GameDialog::Size::Small) : nullptr;
    if (!dialog) return;
    dialog->SetActive(state);
    dialog->SetInfo("Not enough currency!", "To respawn with items You should get more coins.", true);
    // The action holds a Ref and checks it at the click, so it does nothing once the screen is
    // gone.
    dialog->SetActions(
        [screen = Engine::Ref<GameOverUIController>(this)] {
            if (auto* self = screen.Get()) self->WatchAds();
        },
        nullptr);
    dialog->SetActionText("Ads");
}

void GameOverUIController::WatchAds() {
    auto* caller = advertiseCaller.Get();
    if (!caller) return;
    // The callback is set before Call(), so it is in place when the ad completes.
    caller->SetCallback([screen = Engine::Ref<GameOverUIController>(this)] {
        if (auto* self = screen.Get()) self->AddGold();
    });
    caller->Call();
}

void GameOverUIController::AddGold() {
    // With 12 coins one ad gives 22, enough for the default cost; with 5 it gives 15, and another
    // is needed.
    if (auto coins = Coins()) coins->AddCurrency(AdsReward);
}

}  // namespace Game::GameOver
