/*
 * Holds the wallet amounts in one record and gives out wallets whose functions read and change
 * that record. Creation loads the record, builds the wallets and then moves legacy amounts through
 * them, in that order. A change made through a wallet comes back to Set, which updates the record,
 * the preference store, the file and finally the listeners.
 */
#include "Systems/Wallet/WalletsManager.h"

#include "CommonCode/Portable/Extensions/Anticheat/SafePlayerPrefs.h"
#include "engine/core/Ref.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/Invariant.h"

namespace Systems::Wallet {

using Patterns::Portable::Extensions::Anticheat::SafePlayerPrefs;

void WalletsManager::OnCreate() {
    AutoMonoSingleton::OnCreate();
    // Stopping here keeps a duplicate from loading and migrating a second time.
    if (Instance() != this) return;  // a second manager: it destroys itself
    Initialize();
}

// Writes the record's fields directly rather than through Set, so loading raises no event and
// saves nothing. A missing key reads as 0.
void WalletsManager::Load() {
    _walledData->_hardCurrency = SafePlayerPrefs::GetInt(HARD_PREFS_NAME, 0);
    _walledData->_slotsCount = SafePlayerPrefs::GetInt(SLOT_KEY, 0);
    _walledData->_softCurrency = 0;
}

void WalletsManager::Initialize() {
    Load();
    // The wallets reach the manager through a handle: after it is gone they read 0 and keep nothing.
    const Engine::Ref<WalletsManager> self(this);
    // The outer lambda borrows self because it runs only inside Initialize; the two inner ones
    // outlive this call and therefore copy the handle.
    auto wallet = [&self](const std::string& key, std::int32_t WalledData::*field) {
        return std::make_shared<CurrencyWallet>(
            key, [self, field] { return self ? (*self->_walledData).*field : 0; },
            [self, field, key](std::int32_t value) {
                if (self) self->Set(field, key, value);
            });
    };
    _wallets = {wallet(HARD_PREFS_NAME, &WalledData::_hardCurrency), wallet(SLOT_KEY, &WalledData::_slotsCount)};
    MigrateLegacy();
}

// Needs the wallets built, since the amounts go in through the "HARD" wallet. Each change still
// raises OnCurrencyChanged; only the file write is held back.
void WalletsManager::MigrateLegacy() {
    const bool gold = SafePlayerPrefs::HasKey(GOLD_PREFS_NAME);
    const bool soft = SafePlayerPrefs::HasKey(SOFT_PREFS_NAME);
    if (!gold && !soft) return;
    auto hard = GetWallet(HARD_PREFS_NAME);
    _holdFileWrite = true;
    if (gold) {
        hard->AddCurrency(SafePlayerPrefs::GetInt(GOLD_PREFS_NAME, 0) * 10);
        SafePlayerPrefs::DeleteKey(GOLD_PREFS_NAME);
    }
    if (soft) {
        // Old crystals to coins: x 1/60 in single precision, truncated toward zero.
        const float coins = static_cast<float>(SafePlayerPrefs::GetInt(SOFT_PREFS_NAME, 0)) * (1.0f / 60.0f);
        // 125 crystals give about 2.08, cut to 2, so 20 coins; 59 crystals give 0, which
        // AddCurrency ignores.
        hard->AddCurrency(Engine::Invariant::TruncToInt(coins) * 10);
        SafePlayerPrefs::DeleteKey(SOFT_PREFS_NAME);
    }
    _holdFileWrite = false;
    // Called directly because amounts of 0 never reach Set, yet the key deletions must still get
    // to the file.
    WriteFile();
}

const std::vector<std::shared_ptr<CurrencyWallet>>& WalletsManager::Wallets() {
    if (_wallets.empty()) {
        Engine::Debug::Write(Engine::LogLevel::Exception, "Null wallets result", this);
        Initialize();
    }
    return _wallets;
}

// Null becomes a fresh zeroed record, so the wallet functions can dereference _walledData
// unchecked. They look it up on each call, so existing wallets show the new record immediately.
void WalletsManager::InjectData(std::shared_ptr<WalledData> data) {
    _walledData = data ? std::move(data) : std::make_shared<WalledData>();
}

void WalletsManager::Set(std::int32_t WalledData::*field, const std::string& key, std::int32_t value) {
    (*_walledData).*field = value;
    // Save reads the amounts back through the wallets, so the field has to be assigned before it.
    Save();
    if (!_holdFileWrite) WriteFile();
    OnCurrencyChanged.Raise(key);
}

void WalletsManager::Save() const {
    for (const auto& wallet : _wallets) SafePlayerPrefs::SetInt(wallet->CurrencyKey(), wallet->Currency());
}

bool WalletsManager::WriteFile() {
    if (Engine::Prefs::Save()) return true;
    Engine::Debug::LogError("[Wallet] Save failed");
    return false;
}

std::shared_ptr<CurrencyWallet> WalletsManager::GetWallet(const std::string& currencyKey) const {
    for (const auto& wallet : _wallets)
        if (wallet->CurrencyKey() == currencyKey) return wallet;
    Engine::Debug::LogError("[WalletsManager] No wallet \"" + currencyKey + "\"", this);
    return nullptr;
}

bool WalletsManager::IsExist(const std::string& key) { return SafePlayerPrefs::HasKey(key); }
int WalletsManager::DeserializeCurrency(const std::string& key) { return SafePlayerPrefs::GetInt(key, 0); }
void WalletsManager::SerializeCurrency(const std::string& key, int value) { SafePlayerPrefs::SetInt(key, value); }
void WalletsManager::DeleteCurrency(const std::string& key) { SafePlayerPrefs::DeleteKey(key); }

}  // namespace Systems::Wallet
