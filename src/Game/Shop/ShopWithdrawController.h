#pragma once
// The dialogs for missing coins (nothing in the game makes one yet).
//
// - SetHardError: without a game screen root the warning "[ShopManager] cant call error.
//   GameUIManager == NULL"; else the small dialog "You have not enought gold!" / "Do you wanna visit
//   shop to get it?" whose action opens the coins tab, without a cancel action.
// - SetSoftError: the same check; Show(true) on the dialog, made first when there is none.
// - Show(state): the small dialog "Not enough coins!" / "Do you wanna visit shop to get it?" shown or
//   hidden, without an action button; its close button, captioned "No", runs OpenSoftShop.
// - OpenHardShop: the shop on tab 2. OpenSoftShop: the shop on tab 4, then the confirmation for 3004.
namespace Engine {
class Component;
}

class ShopWithdrawController {
public:
    static constexpr int CoinExchangeShopId = 3004;
    static constexpr int ExchangeTab = 4;

    void SetHardError();
    // `host` carries the dialog scene's loading routine when the dialog must be made first.
    void SetSoftError(Engine::Component* host = nullptr);
    void Show() { Show(true); }
    void Show(bool state);
    void OpenHardShop();
    void OpenSoftShop();
};
