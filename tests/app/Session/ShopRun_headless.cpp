// The built game buys in the shop, twice on one data folder: the first run starts with 200 coins in
// the device preferences, takes the free coins of a rewarded ad, one inventory slot and a food crate;
// the second loads the slot and finds the same economy, the bigger inventory and the history rows.
#include <sqlite3.h>

#include <string>

#include <gtest/gtest.h>

#include "CommonCode/Portable/Extensions/Anticheat/SafePlayerPrefs.h"
#include "SlotRun.h"
#include "engine/prefs/FilePrefsStore.h"
#include "engine/prefs/Prefs.h"

namespace {

constexpr const char* kIntoTheGame =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
    "play intro\nwait until player\n";
constexpr const char* kEconomy =
    "  economy: coins 140, slots 1, ads off no; shop: 3 purchases (3001 x1, 3002 x1, 3005 x1)";

class ShopRun : public Testing::SlotRun {
protected:
    // What the slot database answers to one query as text ("<none>" without a row).
    std::string Query(const std::string& sql) {
        const std::string path = Data() + "/1VirerovOvozOzorizuz.db";
        sqlite3* db = nullptr;
        std::string out = "<none>";
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
                out.clear();
                while (sqlite3_step(st) == SQLITE_ROW) {
                    if (!out.empty()) out += ";";
                    for (int c = 0; c < sqlite3_column_count(st); ++c) {
                        const unsigned char* t = sqlite3_column_text(st, c);
                        out += (c ? "," : "") + std::string(t ? reinterpret_cast<const char*>(t) : "null");
                    }
                }
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return out;
    }
};

TEST_F(ShopRun, BoughtItemsStayBoughtAcrossRuns) {
    {
        // 200 coins stored as the game stores them.
        std::filesystem::create_directories(Data());
        auto previous =
            Engine::Prefs::SetStore(std::make_shared<Engine::FilePrefsStore>(Data() + "/device-prefs.json"));
        Patterns::Portable::Extensions::Anticheat::SafePlayerPrefs::SetInt("HARD", 200);
        ASSERT_TRUE(Engine::Prefs::Save());
        Engine::Prefs::SetStore(previous);
    }
    const Output first =
        Play("first.txt", std::string(kIntoTheGame) + "buy FreeCoins\nbuy InventorySlot\nbuy BronzeFoodCrate\nquit\n");
    EXPECT_EQ(first.code, 0) << first.out << first.err;
    ExpectCleanLog(first);
    EXPECT_NE(first.out.find(kEconomy), std::string::npos) << first.out;
    EXPECT_EQ(Query("select sum(Count) from ItemRecord where HandlerId = 2 and Id = 21000001"), "1");

    const Output second = Play("second.txt", std::string(kIntoTheGame) + "wait 1s\nquit\n");
    EXPECT_EQ(second.code, 0) << second.out << second.err;
    ExpectCleanLog(second);
    EXPECT_NE(second.out.find("(played before, loaded)"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find(kEconomy), std::string::npos) << second.out;
    EXPECT_NE(second.out.find(" in 12 slots"), std::string::npos) << second.out;
    EXPECT_EQ(Query("select ShopId, TransactionsCount from ShopHistoryData order by ShopId"), "3001,1;3002,1;3005,1");
}

}  // namespace
