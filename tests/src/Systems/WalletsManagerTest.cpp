// The device-wide wallets: loading, spending, adding, storing every change at once, and tampered
// values.
#include <gtest/gtest.h>

#include "CommonCode/Portable/Extensions/Anticheat/SafePlayerPrefs.h"
#include "Systems/Wallet/WalletsManager.h"
#include "engine/prefs/FilePrefsStore.h"
#include "engine/prefs/Prefs.h"
#include "support/EngineFixture.h"

using Engine::LogLevel;
using Patterns::Portable::Extensions::Anticheat::SafePlayerPrefs;
using Systems::Wallet::WalletsManager;

namespace {

// Checks the wallets through the whole path of a change: a wallet takes an amount, the guarded
// value and its hash go into the prefs store, the store is saved, and then OnCurrencyChanged names
// the key. The fixture swaps the process-wide store for one in memory, so the tests share no
// balances with the device. A manager takes its balances from the store installed when it is made,
// which is why values are seeded, and stores replaced, before the manager is created. Later tests
// cover legacy values, a real file, a failing save and values that no longer match their hash.
class Wallets : public Testing::EngineFixture {
protected:
    // SetStore hands back the store it replaces, which is kept so that the destructor can restore
    // it.
    Wallets() : previous(Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>())) {}
    ~Wallets() override {
        // The runtime goes first, while the test's store is still installed. In the other order,
        // anything written during teardown would land in the previous store.
        runtime.reset();
        Engine::Prefs::SetStore(previous);
    }
    std::shared_ptr<Engine::PrefsStore> previous;
};

TEST_F(Wallets, SpendAddAndStoreAtOnce) {
    // The first call to Instance creates the manager, on a scene object of its own.
    WalletsManager* wallets = WalletsManager::Instance();
    ASSERT_TRUE(wallets);
    EXPECT_EQ(wallets->Owner()->Name(), "~WalletsManager");
    auto hard = wallets->GetWallet("HARD");
    auto slots = wallets->GetWallet("SLOT");
    ASSERT_TRUE(hard && slots);
    EXPECT_EQ(hard->Currency(), 0);
    // Nothing is written before the first change.
    EXPECT_FALSE(Engine::Prefs::HasKey("HARD"));

    std::vector<std::string> changed;
    wallets->OnCurrencyChanged.Add([&](const std::string& key) { changed.push_back(key); });
    // Adding zero is not a change, so no event is raised.
    hard->AddCurrency(0);
    EXPECT_TRUE(changed.empty());
    hard->AddCurrency(50);
    // Zero and negative amounts are refused and logged, so a negative spend cannot raise the
    // balance.
    EXPECT_FALSE(hard->Spend(0));
    EXPECT_FALSE(hard->Spend(-5));
    EXPECT_TRUE(log.Has(LogLevel::Info, "Wallet Spend <= 0 0"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "Wallet Spend <= 0 -5"));
    // The balance is 50: 51 is refused and leaves it untouched, while exactly 50 succeeds and
    // leaves 0.
    EXPECT_FALSE(hard->CanSpend(51));
    EXPECT_FALSE(hard->Spend(51));
    EXPECT_TRUE(hard->Spend(50));
    EXPECT_EQ(hard->Currency(), 0);
    // A bought slot is stored at once, not only with the next change of coins.
    slots->AddCurrency(1);
    EXPECT_EQ(SafePlayerPrefs::GetInt("SLOT"), 1);
    EXPECT_EQ(SafePlayerPrefs::GetInt("HARD"), 0);
    // The two HARD entries are the +50 and the spend of 50. The zero add and the refused spends
    // add none.
    EXPECT_EQ(changed, (std::vector<std::string>{"HARD", "HARD", "SLOT"}));

    EXPECT_EQ(wallets->GetWallet("GOLD"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[WalletsManager] No wallet \"GOLD\""));

    // A wallet kept past its manager reads 0 and keeps nothing.
    runtime->DestroyImmediate(wallets->Owner());
    // The slot wallet held 1 before its manager was destroyed. The 9 set afterwards goes nowhere,
    // so the stored value stays 1.
    EXPECT_EQ(slots->Currency(), 0);
    slots->SetCurrency(9);
    EXPECT_EQ(SafePlayerPrefs::GetInt("SLOT"), 1);
}

TEST_F(Wallets, LoadsStoredValuesAndReadsATamperedOneAsZero) {
    SafePlayerPrefs::SetInt("HARD", 120);
    SafePlayerPrefs::SetInt("SLOT", 3);
    // The plain SetInt replaces the value but not the hash stored with it, so the pair no longer
    // matches.
    Engine::Prefs::SetInt("SLOT", 30);  // changed behind the guard
    WalletsManager* wallets = WalletsManager::Instance();
    // The pairs are checked separately: the damaged SLOT leaves HARD at its 120.
    EXPECT_EQ(wallets->GetWallet("HARD")->Currency(), 120);
    EXPECT_EQ(wallets->GetWallet("SLOT")->Currency(), 0);
    EXPECT_TRUE(log.Has(LogLevel::Error, "SLOT Has Been Modified"));
}

// A store whose file cannot be written.
class FailingStore : public Engine::MemoryPrefsStore {
public:
    // The base class still accepts the values in memory, so the failure happens at the save alone.
    bool Save() override { return false; }
};

// A manager made now, over what the store holds.
WalletsManager* FreshManager(Engine::Runtime& runtime) {
    // HasInstance is asked first because Instance would create a manager just to have it
    // destroyed.
    if (WalletsManager::HasInstance()) runtime.DestroyImmediate(WalletsManager::Instance()->Owner());
    return Engine::SceneObject::Create("~WalletsManager")->AddComponent<WalletsManager>();
}

TEST_F(Wallets, LegacyWalletsMoveIntoTheCoinsOnce) {
    const struct {
        const char* name;
        int hard;        // stored "HARD", -1 none
        int gold, soft;  // legacy values, -1 none
        bool badHash;    // the legacy companions do not match
        // Stored coins, plus 10 per old coin, plus 10 per full 60 crystals. For "both" that is 1 +
        // 7 * 10 + (150 / 60) * 10 = 91.
        int expected;
    } cases[] = {
        {"first run", -1, -1, -1, false, 0},
        {"old coins x 10", 5, 7, -1, false, 75},
        {"old crystals: 150 / 60 = 2, x 10", -1, -1, 150, false, 20},
        {"too few crystals", -1, -1, 59, false, 0},
        {"both", 1, 7, 150, false, 91},
        {"a bad hash adds nothing", 3, 7, 150, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = std::make_shared<Engine::MemoryPrefsStore>();
        Engine::Prefs::SetStore(store);
        if (c.hard >= 0) SafePlayerPrefs::SetInt("HARD", c.hard);
        for (auto [key, value] : {std::pair{"GOLD", c.gold}, std::pair{"SOFT", c.soft}}) {
            // A negative value leaves the key out altogether, which is not the same as storing 0.
            if (value < 0) continue;
            SafePlayerPrefs::SetInt(key, value);
            if (c.badHash) Engine::Prefs::SetInt(SafePlayerPrefs::HashKey(key), 1);
        }
        const bool legacy = c.gold >= 0 || c.soft >= 0;
        // Counted after the seeding, so that saves made while preparing the row are left out.
        const int savesBefore = store->SaveCount();
        WalletsManager* wallets = FreshManager(*runtime);
        EXPECT_EQ(wallets->GetWallet("HARD")->Currency(), c.expected);
        // The old keys and their hashes go even when they added nothing, so a later manager finds
        // nothing to convert twice.
        for (const char* key : {"GOLD", "SOFT"}) {
            EXPECT_FALSE(Engine::Prefs::HasKey(key));
            EXPECT_FALSE(Engine::Prefs::HasKey(SafePlayerPrefs::HashKey(key)));
        }
        // One file write for the whole move; none on a first run.
        EXPECT_EQ(store->SaveCount() - savesBefore, legacy ? 1 : 0);
        // With 59 crystals the move yields 0: the old keys are removed in one save, but no HARD
        // key is created.
        EXPECT_EQ(Engine::Prefs::HasKey("HARD"), c.hard >= 0 || (legacy && c.expected > 0));
        if (Engine::Prefs::HasKey("HARD")) {
            EXPECT_EQ(SafePlayerPrefs::GetInt("HARD"), c.expected);
        }
    }
}

TEST_F(Wallets, EveryChangeIsInTheFileBeforeItIsAnnounced) {
    const std::string path = temp.Str() + "/device-prefs.json";
    Engine::Prefs::SetStore(std::make_shared<Engine::FilePrefsStore>(path));
    WalletsManager* wallets = FreshManager(*runtime);
    std::vector<std::string> seen;
    wallets->OnCurrencyChanged.Add([&](const std::string& key) {
        // A second store opened on the same path sees what is in the file, not what the live store
        // holds in memory. A value not yet written would show as -1 or as the older amount.
        Engine::FilePrefsStore file(path);
        seen.push_back(key + "=" + std::to_string(file.GetInt(key, -1)));
    });
    wallets->GetWallet("SLOT")->AddCurrency(1);
    wallets->GetWallet("HARD")->AddCurrency(40);
    wallets->GetWallet("HARD")->Spend(15);
    EXPECT_EQ(seen, (std::vector<std::string>{"SLOT=1", "HARD=40", "HARD=25"}));
}

TEST_F(Wallets, AFailedFileWriteIsLoggedAndTheValueKept) {
    auto store = std::make_shared<FailingStore>();
    Engine::Prefs::SetStore(store);
    WalletsManager* wallets = FreshManager(*runtime);
    wallets->GetWallet("HARD")->AddCurrency(30);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[Wallet] Save failed"));
    EXPECT_EQ(wallets->GetWallet("HARD")->Currency(), 30);
    EXPECT_EQ(SafePlayerPrefs::GetInt("HARD"), 30);
    // The store still counts as dirty because its change never reached the file.
    EXPECT_TRUE(store->Dirty());
}

TEST_F(Wallets, ATamperedValueReadsZeroAndTheNextChangeWritesAValidPair) {
    SafePlayerPrefs::SetInt("HARD", 500);
    Engine::Prefs::SetInt("HARD", 5000);
    WalletsManager* wallets = FreshManager(*runtime);
    auto hard = wallets->GetWallet("HARD");
    EXPECT_EQ(hard->Currency(), 0);
    EXPECT_TRUE(log.Has(LogLevel::Error, "HARD Has Been Modified"));
    // The sum starts from the 0 that was read, not from 5000, and value and hash are written
    // together.
    hard->AddCurrency(5);
    // Drops the message from loading, so the check below can find only a new one.
    log.Clear();
    EXPECT_EQ(SafePlayerPrefs::GetInt("HARD"), 5);
    EXPECT_FALSE(log.Has("Has Been Modified"));
    // The record contract replaces the values without events or writes.
    int events = 0;
    wallets->OnCurrencyChanged.Add([&](const std::string&) { ++events; });
    auto record = std::make_shared<Systems::Wallet::WalledData>();
    record->_hardCurrency = 9;
    wallets->InjectData(record);
    // The wallet pointer taken before the injection shows the new value, while the stored pair
    // keeps its 5.
    EXPECT_EQ(hard->Currency(), 9);
    EXPECT_EQ(wallets->Data()->HardCurrency(), 9);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(SafePlayerPrefs::GetInt("HARD"), 5);
    EXPECT_EQ(wallets->Wallets().size(), 2u);
}

}  // namespace
