// The device-wide wallets: loading, spending, adding, storing every change at once, and tampered
// values.
#include <gtest/gtest.h>

#include "CommonCode/Portable/Extensions/Anticheat/SafePlayerPrefs.h"
#include "Systems/Wallet/WalletsManager.h"
#include "engine/prefs/Prefs.h"
#include "support/EngineFixture.h"

using Engine::LogLevel;
using Patterns::Portable::Extensions::Anticheat::SafePlayerPrefs;
using Systems::Wallet::WalletsManager;

namespace {

class Wallets : public Testing::EngineFixture {
protected:
    Wallets() : previous(Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>())) {}
    ~Wallets() override {
        runtime.reset();
        Engine::Prefs::SetStore(previous);
    }
    std::shared_ptr<Engine::PrefsStore> previous;
};

TEST_F(Wallets, SpendAddAndStoreAtOnce) {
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
    hard->AddCurrency(0);
    EXPECT_TRUE(changed.empty());
    hard->AddCurrency(50);
    EXPECT_FALSE(hard->Spend(0));
    EXPECT_FALSE(hard->Spend(-5));
    EXPECT_TRUE(log.Has(LogLevel::Info, "Wallet Spend <= 0 0"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "Wallet Spend <= 0 -5"));
    EXPECT_FALSE(hard->CanSpend(51));
    EXPECT_FALSE(hard->Spend(51));
    EXPECT_TRUE(hard->Spend(50));
    EXPECT_EQ(hard->Currency(), 0);
    // A bought slot is stored at once, not only with the next change of coins.
    slots->AddCurrency(1);
    EXPECT_EQ(SafePlayerPrefs::GetInt("SLOT"), 1);
    EXPECT_EQ(SafePlayerPrefs::GetInt("HARD"), 0);
    EXPECT_EQ(changed, (std::vector<std::string>{"HARD", "HARD", "SLOT"}));

    EXPECT_EQ(wallets->GetWallet("GOLD"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[WalletsManager] No wallet \"GOLD\""));

    // A wallet kept past its manager reads 0 and keeps nothing.
    runtime->DestroyImmediate(wallets->Owner());
    EXPECT_EQ(slots->Currency(), 0);
    slots->SetCurrency(9);
    EXPECT_EQ(SafePlayerPrefs::GetInt("SLOT"), 1);
}

TEST_F(Wallets, LoadsStoredValuesAndReadsATamperedOneAsZero) {
    SafePlayerPrefs::SetInt("HARD", 120);
    SafePlayerPrefs::SetInt("SLOT", 3);
    Engine::Prefs::SetInt("SLOT", 30);  // changed behind the guard
    WalletsManager* wallets = WalletsManager::Instance();
    EXPECT_EQ(wallets->GetWallet("HARD")->Currency(), 120);
    EXPECT_EQ(wallets->GetWallet("SLOT")->Currency(), 0);
    EXPECT_TRUE(log.Has(LogLevel::Error, "SLOT Has Been Modified"));
}

}  // namespace
