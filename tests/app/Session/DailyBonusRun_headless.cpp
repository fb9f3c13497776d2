// The built game over four runs on one data folder: the daily bonus taken in the menu of a new slot
// with a store purchase in the game; the same day offers nothing; a day later the second day waits;
// with the clock set back nothing waits. The slot read with SQLite holds one store transaction and
// the bonus's record.
#include <sqlite3.h>

#include <string>

#include <gtest/gtest.h>

#include "SlotRun.h"

namespace {

// Plays one slot through four game processes that share a data folder, so each run starts from
// what the one before saved and their order is part of the test. Run moves a process's clock by an
// offset, which lets days pass without waiting. After a run the printed summary is checked with
// Has, and the saved rows are read from the slot's database with Query and Inbox.
constexpr const char* kStart = "choose incognito\nchoose slot 1\naccept privacy\nwait until scene MenuScene\n";
// Separate from kStart because the bonus steps belong between the two, while the menu is up and
// before Play is clicked.
constexpr const char* kPlay = "click Canvas/Menu/Play\nwait until scene GameScene\nplay intro\nwait until player\n";

class DailyBonusRun : public Testing::SlotRun {
protected:
    // An empty clockOffset leaves the switch out, so the game runs on the unshifted clock. Each
    // offset counts from the real time, not from the previous run's shifted one.
    Output Run(const std::string& name, const std::string& script, const std::string& clockOffset = {}) {
        std::ofstream(File(name)) << script;
        std::vector<std::string> args = {"--data-dir", Data(), "--seed", "3", "--script", File(name)};
        if (!clockOffset.empty()) args.insert(args.end(), {"--clock-offset", clockOffset});
        return game.Run(args);
    }
    static bool Has(const Output& run, const std::string& text) { return run.out.find(text) != std::string::npos; }
    // One column of the first row the query gives, as text; empty when none.
    std::string Query(const std::string& sql) {
        sqlite3* db = nullptr;
        std::string value;
        EXPECT_EQ(sqlite3_open_v2((Data() + "/1VirerovOvozOzorizuz.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        // A failed prepare, a query without rows and a NULL column all give an empty string, so
        // callers compare with a definite value.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            if (const unsigned char* t = sqlite3_column_text(st, 0)) value = reinterpret_cast<const char*>(t);
        sqlite3_finalize(st);
        sqlite3_close(db);
        return value;
    }
    std::string Inbox() {
        // The inner select sorts by name before the rows are joined, so the whole inbox can be
        // compared as one string, such as "Berry x5, CookedMeat x5". With no matching rows
        // group_concat yields NULL, which Query turns into an empty string.
        return Query(
            "select group_concat(\"Name\" || ' x' || \"Count\", ', ') from (select * from \"ItemRecord\" where "
            "\"HandlerId\" = 2 order by \"Name\")");
    }
};

TEST_F(DailyBonusRun, OneTakeADayAndOneGrantPerStoreTransaction) {
    const Output first =
        Run("first.txt", std::string(kStart) +
                             "wait until scene DailyBonus\nexpect DailyBonus/Canvas/Panel/Close hidden\n"
                             "expect DailyBonus/Canvas/Panel/Day1/Title = Day 1\n"
                             "take daily bonus\n" +
                             kPlay + "buy StarterPack\nquit\n");
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    ExpectCleanLog(first);
    EXPECT_TRUE(Has(first, "ads off yes")) << first.out;
    EXPECT_TRUE(Has(first, "store grants 1, waiting 0")) << first.out;
    EXPECT_TRUE(Has(first, "  daily bonus: 1 taken (last pack 9000), none waiting")) << first.out;
    // 86400 s is 24 hours, counted from the bonus just taken.
    EXPECT_TRUE(Has(first, "reminder in 86400 s")) << first.out;
    const std::string afterFirst = Inbox();
    EXPECT_EQ(afterFirst, "Berry x5, CookedMeat x5, StoneAxe x1");

    // The script still asks for the bonus although none is due; the request must neither fail the
    // run nor add items.
    const Output sameDay = Run("same.txt", std::string(kStart) + "take daily bonus\n" + kPlay + "quit\n");
    ASSERT_EQ(sameDay.code, 0) << sameDay.out << sameDay.err;
    ExpectCleanLog(sameDay);
    EXPECT_EQ(sameDay.out.find("DailyBonus,"), std::string::npos) << "no screen on the same day\n" << sameDay.out;
    EXPECT_EQ(Inbox(), afterFirst);

    // 25 h is 90000 s, an hour beyond the 86400 s of the reminder, so the next bonus is due
    // however quickly the runs follow each other.
    const Output nextDay = Run(
        "next.txt",
        std::string(kStart) +
            "wait until scene DailyBonus\nexpect DailyBonus/Canvas/Panel/Close hidden\nexpect "
            "DailyBonus/Canvas/Panel/Day2/Cost = 3\n"
            "expect DailyBonus/Canvas/Panel/Day1/Confirm shown\nexpect DailyBonus/Canvas/Panel/Day2/Confirm hidden\n"
            "take daily bonus\n" +
            kPlay + "quit\n",
        "25h");
    ASSERT_EQ(nextDay.code, 0) << nextDay.out << nextDay.err;
    ExpectCleanLog(nextDay);
    EXPECT_TRUE(Has(nextDay, "  daily bonus: 2 taken (last pack 9001), none waiting")) << nextDay.out;
    // Only CleanWater x3 is new, matching the Cost of 3 shown for day 2. The purchased items have
    // not been granted a second time.
    EXPECT_EQ(Inbox(), "Berry x5, CleanWater x3, CookedMeat x5, StoneAxe x1");

    // The clock now stands two days before the first take and 73 hours before the second (25 +
    // 48). The earlier time must neither offer a bonus nor reset the count of 2.
    const Output setBack = Run("back.txt", std::string(kStart) + "take daily bonus\n" + kPlay + "quit\n", "-48h");
    ASSERT_EQ(setBack.code, 0) << setBack.out << setBack.err;
    ExpectCleanLog(setBack);
    EXPECT_TRUE(Has(setBack, "  daily bonus: 2 taken (last pack 9001), none waiting")) << setBack.out;
    EXPECT_EQ(Inbox(), "Berry x5, CleanWater x3, CookedMeat x5, StoneAxe x1");

    // Read after all four runs, so the three launches that followed the purchase have added no
    // further transaction.
    EXPECT_EQ(Query("select count(*) from \"ShopTransactionData\""), "1");
    EXPECT_EQ(Query("select \"ShopId\" from \"ShopTransactionData\""), "1006");
    const std::string record =
        Query("select \"Value\" from \"UltimateKeyValue\" where \"Key\" = 'Services.DailyBonus.DailyBonusData'");
    // The stored number is 1 where the summary says "2 taken", so it is one lower than the number
    // of bonuses taken, just as the last pack went from 9000 to 9001.
    EXPECT_NE(record.find("\"TakenRewardsCount\":1"), std::string::npos) << record;
}

}  // namespace
