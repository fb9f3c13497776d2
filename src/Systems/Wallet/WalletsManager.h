#pragma once
// The player's two device-wide counters, shared by all save slots: "HARD" (coins) and "SLOT" (bought
// inventory slots), kept hash-guarded in the device preferences (SafePlayerPrefs) and loaded when the
// manager is created. An on-demand singleton kept across scene loads ("~WalletsManager").
//
// Every change of either wallet is written through: both pairs are set, the preference store writes
// its file (Engine::Prefs::Save), then OnCurrencyChanged(key). A file write that fails logs
// "[Wallet] Save failed"; the value stays in memory and in the store for its next save.
//
// Loading also moves the legacy wallets into "HARD" once: "GOLD" x 10, and "SOFT" as crystals to
// coins x 10; both legacy keys are deleted (a bad hash adds 0 and still deletes). The new "HARD" pair
// and the deletions reach the file in one save, so a crash neither loses nor repeats the move.
//
// The record contract (Data, InjectData, StateUpdated) is kept for its callers; nothing calls it and
// the persistence driver never sees the manager (the wallets are not per slot).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Architecture/Providers/State/IDataHandler.h"
#include "CommonCode/Patterns/Singletons/AutoMonoSingleton.h"
#include "Systems/Wallet/CurrencyWallet.h"
#include "Systems/Wallet/WalledData.h"
#include "engine/events/Event.h"

namespace Systems::Wallet {

class WalletsManager : public Patterns::Portable::Singletons::AutoMonoSingleton<WalletsManager>,
                       public Architecture::State::Providers::IDataHandler<WalledData> {
public:
    static constexpr const char* HARD_PREFS_NAME = "HARD";
    static constexpr const char* GOLD_PREFS_NAME = "GOLD";
    static constexpr const char* SOFT_PREFS_NAME = "SOFT";
    static constexpr const char* SLOT_KEY = "SLOT";

    bool DontDestroy() const override { return true; }
    void SetDontDestroy(bool) override {}

    // The wallet of the key ("HARD" or "SLOT"); null, with an error, for any other key.
    std::shared_ptr<CurrencyWallet> GetWallet(const std::string& currencyKey) const;
    // The wallet list; a missing list logs the exception "Null wallets result" and is built again.
    const std::vector<std::shared_ptr<CurrencyWallet>>& Wallets();

    std::shared_ptr<WalledData> Data(Architecture::State::Providers::DataTag<WalledData> = {}) const override {
        return _walledData;
    }
    // Replaces the record without events or saving.
    void InjectData(std::shared_ptr<WalledData> data) override;
    void StateUpdated() override {}

    Engine::Event<const std::string&> OnCurrencyChanged;
    // Kept for the record contract; never raised.
    Engine::Event<> OnSerialize;

    // Helpers over the guarded preferences (nothing calls them).
    static bool IsExist(const std::string& key);
    static int DeserializeCurrency(const std::string& key);
    static void SerializeCurrency(const std::string& key, int value);
    static void DeleteCurrency(const std::string& key);

    void OnCreate() override;

private:
    void Initialize();
    void Load();
    void MigrateLegacy();
    // Every wallet's pair, in list order, into the preference store.
    void Save() const;
    void Set(std::int32_t WalledData::*field, const std::string& key, std::int32_t value);
    // The store's file write; false (logged) when it failed.
    static bool WriteFile();

    std::vector<std::shared_ptr<CurrencyWallet>> _wallets;
    std::shared_ptr<WalledData> _walledData = std::make_shared<WalledData>();
    // While the legacy wallets move, changes wait for one file write at the end.
    bool _holdFileWrite = false;
};

}  // namespace Systems::Wallet
