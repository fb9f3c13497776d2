#include "Systems/Wallet/WalletsManager.h"

#include "CommonCode/Portable/Extensions/Anticheat/SafePlayerPrefs.h"
#include "engine/core/Ref.h"
#include "engine/log/Debug.h"

namespace Systems::Wallet {

using Patterns::Portable::Extensions::Anticheat::SafePlayerPrefs;

void WalletsManager::OnCreate() {
    AutoMonoSingleton::OnCreate();
    if (Instance() != this) return;  // a second manager: it destroys itself
    Initialize();
}

void WalletsManager::Initialize() {
    _walledData._hardCurrency = SafePlayerPrefs::GetInt(HARD_PREFS_NAME, 0);
    _walledData._slotsCount = SafePlayerPrefs::GetInt(SLOT_KEY, 0);
    _walledData._softCurrency = 0;
    // The wallets reach the manager through a handle: after it is gone they read 0 and keep nothing.
    const Engine::Ref<WalletsManager> self(this);
    auto wallet = [&self](const std::string& key, std::int32_t WalledData::*field) {
        return std::make_shared<CurrencyWallet>(
            key, [self, field] { return self ? self->_walledData.*field : 0; },
            [self, field, key](std::int32_t value) {
                if (self) self->Set(field, key, value);
            });
    };
    _wallets = {wallet(HARD_PREFS_NAME, &WalledData::_hardCurrency), wallet(SLOT_KEY, &WalledData::_slotsCount)};
}

void WalletsManager::Set(std::int32_t WalledData::*field, const std::string& key, std::int32_t value) {
    _walledData.*field = value;
    Save();
    OnCurrencyChanged.Raise(key);
}

void WalletsManager::Save() const {
    for (const auto& wallet : _wallets) SafePlayerPrefs::SetInt(wallet->CurrencyKey(), wallet->Currency());
}

std::shared_ptr<CurrencyWallet> WalletsManager::GetWallet(const std::string& currencyKey) const {
    for (const auto& wallet : _wallets)
        if (wallet->CurrencyKey() == currencyKey) return wallet;
    Engine::Debug::LogError("[WalletsManager] No wallet \"" + currencyKey + "\"", this);
    return nullptr;
}

}  // namespace Systems::Wallet
