/*
 * Mirrors the wallet named by currentCurrency into a text and a staged icon. Both updates read the
 * amount afresh through Value, so a notification tells them when to draw, not what. OnCreate
 * prepares the sprites, OnEnable draws and then subscribes, and OnDisable removes the two
 * subscriptions. The test flag splits the two actions: AddValue needs it set, OpenShop needs it
 * clear.
 */
#include "Game/UI/WalletUIController.h"

#include "CodeLinked/Settings/GameSettings.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Game/Shop/ShopController.h"
#include "Game/Shop/ShopMenuUIController.h"
#include "Systems/Wallet/WalletsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::UI {

using Systems::Wallet::WalletsManager;

namespace {
// Without settings the answer is false, which leaves OpenShop working and AddValue off.
bool IsTestVersion() {
    auto* settings = CodeLinked::Settings::GameSettings::Instance();
    return settings && settings->IsTestVersion();
}
}  // namespace

// A missing manager or wallet counts as 0.
std::int32_t WalletUIController::Value() const {
    auto* wallets = WalletsManager::Instance();
    auto wallet = wallets ? wallets->GetWallet(currentCurrency) : nullptr;
    return wallet ? wallet->Currency() : 0;
}

void WalletUIController::UpdateCurrency(const std::string& key) {
    if (!_currencyText || key != currentCurrency) return;
    _currencyText->SetText(std::to_string(Value()));
}

void WalletUIController::UpdateSprite(const std::string& /*key*/) {
    if (iconKey.empty()) return;
    const std::int32_t value = Value();
    const std::size_t stages = std::min(sprites.size(), count.size());
    // Searched from the top, so the first hit is the highest stage as long as the thresholds rise.
    // With 0, 10, 50, 100, 200, 400, 800 and a value of 50, 50 < 50 fails and 10 < 50 picks the
    // second sprite.
    for (std::size_t i = stages; i-- > 0;) {
        if (count[i] < value) {
            if (iconImage) iconImage->SetSprite(sprites[i]);
            return;
        }
    }
}

void WalletUIController::InitializeSprites() {
    if (iconKey.empty()) return;
    SpriteManager* icons = SpriteManager::Instance();
    sprites.assign(StageCount, nullptr);
    for (int i = 0; i < StageCount; ++i)
        if (icons) sprites[static_cast<std::size_t>(i)] = icons->ToSprite(iconKey + std::to_string(i + 1));
    // Also cuts a longer list, so both lists end up with StageCount entries.
    count.resize(StageCount, 0);
}

void WalletUIController::AddValue() {
    if (!IsTestVersion()) return;
    if (auto* wallets = WalletsManager::Instance())
        if (auto wallet = wallets->GetWallet(currentCurrency)) wallet->AddCurrency(10);
}

void WalletUIController::OpenShop() {
    if (IsTestVersion()) return;
    ShopController* shop = ShopController::Instance();
    if (!shop) {
        Engine::Debug::LogWarning("[WalletUIController] No shop in this scene", this);
        return;
    }
    if (ShopMenuUIController* menu = shop->SetActiveUIController()) menu->CreateSlots(ShopController::CoinsTab);
}

void WalletUIController::Reset() {
    _currencyText = Owner()->GetComponent<Engine::Text>();
    if (!_currencyText) _currencyText = Owner()->GetComponentInChildren<Engine::Text>();
}

void WalletUIController::OnCreate() { InitializeSprites(); }

void WalletUIController::OnEnable() {
    // Drawn even without a wallet manager; the text then shows 0.
    UpdateCurrency(currentCurrency);
    UpdateSprite(currentCurrency);
    auto* wallets = WalletsManager::Instance();
    if (!wallets) return;
    currencyToken_ = wallets->OnCurrencyChanged.Add(this, &WalletUIController::UpdateCurrency);
    spriteToken_ = wallets->OnCurrencyChanged.Add(this, &WalletUIController::UpdateSprite);
}

void WalletUIController::OnDisable() {
    // Checked first because the manager may already be gone when this object is disabled.
    if (!WalletsManager::HasInstance()) return;
    auto* wallets = WalletsManager::Instance();
    wallets->OnCurrencyChanged.Remove(currencyToken_);
    wallets->OnCurrencyChanged.Remove(spriteToken_);
}

}  // namespace Game::UI
