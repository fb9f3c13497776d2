// Plays the built game twice on one data folder: the sample donkey is clubbed to its tame health, tamed
// with crafted feed, ridden, fed, ordered, taken into the inventory and summoned again; the next run
// finds the summoned pet back, tamed and in the player's group.
#include <sqlite3.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SlotRun.h"

namespace {

using Output = Testing::GameProcess::Output;

constexpr const char* kIntoTheGame =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
    "play intro\nwait until player\n";

class Pets : public Testing::SlotRun {
protected:
    // Every row of the table as "col|col|...", in row order of the first column.
    std::vector<std::string> Rows(const std::string& table) {
        return Query("select * from \"" + table + "\" order by 1");
    }
    // The rows of a query over the slot, each as "col|col|...".
    std::vector<std::string> Query(const std::string& sql) {
        std::vector<std::string> rows;
        const std::string path = Data() + "/1VirerovOvozOzorizuz.db";
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW) {
                    std::string row;
                    for (int i = 0; i < sqlite3_column_count(st); ++i) {
                        const unsigned char* t = sqlite3_column_text(st, i);
                        row += (i ? "|" : "") + std::string(t ? reinterpret_cast<const char*>(t) : "null");
                    }
                    rows.push_back(row);
                }
            sqlite3_finalize(st);
        } else {
            ADD_FAILURE() << "cannot open " << path;
        }
        sqlite3_close(db);
        return rows;
    }
    // The position the slot holds for game id `id` ("TransformComponent"); empty when there is no row.
    std::vector<double> SavedPosition(const std::string& id) {
        std::vector<double> at;
        for (const std::string& row :
             Query("select PositionX, PositionY, PositionZ from TransformComponent where GameId = " + id)) {
            std::stringstream fields(row);
            for (std::string field; std::getline(fields, field, '|');) at.push_back(std::stod(field));
        }
        return at;
    }
    // The position of pet `id` in a dump's "pets:" section and whether it is in the player's group.
    static std::vector<double> DumpedPosition(const std::string& dump, const std::string& id, bool& member) {
        std::smatch m;
        if (!std::regex_search(
                dump, m,
                std::regex("\n  [A-Za-z]+#" + id + " at \\((-?[0-9.]+), (-?[0-9.]+), (-?[0-9.]+)\\), in ([^\n]*)")))
            return {};
        member = m[4].str() == "the player's group";
        return {std::stod(m[1].str()), std::stod(m[2].str()), std::stod(m[3].str())};
    }
    static void ExpectNear(const std::vector<double>& a, const std::vector<double>& b, const char* what) {
        ASSERT_EQ(a.size(), 3u) << what;
        ASSERT_EQ(b.size(), 3u) << what;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 0.01) << what << ", axis " << i;
    }
    static std::string Line(const std::string& out, const std::string& start) {
        std::smatch m;
        return std::regex_search(out, m, std::regex("  " + start + "[^\n]*")) ? m[0].str() : std::string();
    }
};

TEST_F(Pets, ADonkeyTamedRiddenTakenAndSummonedIsBackInTheNextRun) {
    const Output first = Play(
        "first.txt", std::string(kIntoTheGame) +
                         "wait until island IslandNorth\ngather FiberPlant\ngather FiberPlant\ngather FiberPlant\n"
                         "gather Twigs\ngather Driftwood\ncraft AnimalFeed x2\nwait until crafted\ncraft WoodenClub\n"
                         "wait until crafted\nequip WoodenClub\nattack Donkey x1\ntame Donkey\n"
                         "interact Donkey Saddle\nmove 0 1 3s\ninteract Donkey Dismount\nwait 25s\n"
                         "interact Donkey Feed\ninteract Donkey Order: Default\ninteract Donkey Take\n"
                         "summon TamedDonkey\ndump " +
                         File("first-dump.txt") + "\nsave\nquit\n");
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    ExpectCleanLog(first);
    const std::string pets = Line(first.out, "pets: ");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(pets, m,
                                 std::regex("  pets: 1 \\(Donkey#([0-9]+) health 120 of 120, hunger [0-9]+ of 100, "
                                            "ridden no\\); tamed 1, fed 1, taken 1, summoned 1")))
        << first.out;
    const std::string id = m[1].str();
    EXPECT_EQ(Read("first-dump.txt").find("TamedDonkey"), std::string::npos) << "the item is gone";
    EXPECT_NE(Read("first-dump.txt").find("AnimalFeed x1"), std::string::npos) << "one feed handed over";
    const std::vector<std::string> tamed = Rows("TameComponent");
    const std::vector<std::string> spawned = Rows("SpawnIdComponent");
    ASSERT_EQ(tamed.size(), 1u) << "only the summoned pet's row";
    EXPECT_EQ(tamed[0].rfind(id + "|", 0), 0u) << tamed[0];
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0], id + "|Donkey");
    // The save holds where the pet stood.
    const std::vector<double> saved = SavedPosition(id);
    bool member = false;
    ExpectNear(DumpedPosition(Read("first-dump.txt"), id, member), saved, "run 1's pet against its saved row");
    EXPECT_TRUE(member) << Read("first-dump.txt");

    const Output second =
        Play("second.txt", std::string(kIntoTheGame) + "wait 1s\ndump " + File("second-dump.txt") + "\nquit\n");
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    ExpectCleanLog(second);
    EXPECT_NE(Line(second.out, "pets: ").find("pets: 1 (Donkey#" + id + " "), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("TamedAnimals 1 members, leader Player#0"), std::string::npos) << second.out;
    EXPECT_EQ(Read("second-dump.txt").find("TamedDonkey"), std::string::npos);
    // Back where it was saved, tamed (the dump lists tamed creatures only) and in the player's group.
    member = false;
    ExpectNear(DumpedPosition(Read("second-dump.txt"), id, member), saved, "run 2's pet against run 1's save");
    EXPECT_TRUE(member) << Read("second-dump.txt");
    EXPECT_EQ(Rows("TameComponent"), tamed);
    EXPECT_EQ(Rows("SpawnIdComponent"), spawned);
}

}  // namespace
