#pragma once
// The player's two device-wide counters, shared by all save slots: "HARD" (coins) and "SLOT" (bought
// inventory slots), kept hash-guarded in the device preferences (SafePlayerPrefs) and loaded when the
// manager is created. An on-demand singleton kept across scene loads ("~WalletsManager").
//
// Every change is stored at once and then announced on OnCurrencyChanged(key).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Patterns/Singletons/AutoMonoSingleton.h"
#include "Systems/Wallet/CurrencyWallet.h"
#include "Systems/Wallet/WalledData.h"
#include "engine/events/Event.h"

namespace Systems::Wallet {

class WalletsManager : public Patterns::Portable::Singletons::AutoMonoSingleton<WalletsManager> {
public:
    static constexpr const char* HARD_PREFS_NAME = "HARD";
    static constexpr const char* SLOT_KEY = "SLOT";

    bool DontDestroy() const override { return true; }
    void SetDontDestroy(bool) override {}

    // The wallet of the key ("HARD" or "SLOT"); null, with an error, for any other key.
    std::shared_ptr<CurrencyWallet> GetWallet(const std::string& currencyKey) const;
    const std::vector<std::shared_ptr<CurrencyWallet>>& Wallets() const { return _wallets; }
    const WalledData& Data() const { return _walledData; }

    Engine::Event<const std::string&> OnCurrencyChanged;

    void OnCreate() override;

private:
    void Initialize();
    void Save() const;
    void Set(std::int32_t WalledData::*field, const std::string& key, std::int32_t value);

    std::vector<std::shared_ptr<CurrencyWallet>> _wallets;
    WalledData _walledData;
};

}  // namespace Systems::Wallet
