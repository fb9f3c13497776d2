// Kills the game during its saves and checks that a kill at any instant leaves the slot as it was
// before the save or after it, never in between:
// - at random moments while it saves 20,000 rows again and again (the bulk-save build): every
//   database is whole, the preferences read back with their values, the slot holds exactly one
//   committed save (all of its rows, none of a later one), and the next run loads it. The seed is
//   printed; ISLES_KILL_SEED repeats a run.
// - at every durable step of one save (each sync, and the journal's removal that is a commit), with
//   owners on both sides of the game's own: both hold the same save's number after each kill.
// - at every durable step of the save after a part was built: the part and the items it cost are
//   both in the slot or both absent.
#include <signal.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/FilePrefsStore.h"
#include "support/DamagedFiles.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {

constexpr int kKills = 30;
constexpr int kRows = 20000;

std::string Scalar(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    std::string value = "<error: " + std::string(sqlite3_errmsg(db)) + ">";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        value = t ? reinterpret_cast<const char*>(t) : "<null>";
    }
    sqlite3_finalize(st);
    return value;
}

// The numbers printed after `word` ("committed 3"), in order.
std::vector<int> Numbers(const std::string& out, const std::string& word) {
    std::vector<int> numbers;
    const std::regex line(word + " (\\d+)");
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
        numbers.push_back(std::stoi((*it)[1]));
    return numbers;
}

std::map<std::string, Engine::PrefsValue> ReadPrefs(const std::string& path) {
    std::map<std::string, Engine::PrefsValue> entries;
    std::string reason;
    EXPECT_TRUE(Engine::FilePrefsStore::Parse(Testing::FileBytes(path), entries, reason)) << reason;
    return entries;
}

TEST(KillDuringSave, EveryKillLeavesTheLastCommittedSaveWhole) {
    const char* fixed = std::getenv("ISLES_KILL_SEED");
    const unsigned seed = fixed ? static_cast<unsigned>(std::strtoul(fixed, nullptr, 10)) : std::random_device{}();
    std::cout << "kill test seed: " << seed << " (ISLES_KILL_SEED=" << seed << " repeats it)" << std::endl;
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> moment(100, 1600);  // ms after the start: start-up, load, saves

    Testing::TempDir temp;
    const std::string data = temp.Str() + "/data";
    const std::string slot = data + "/1VirerovOvozOzorizuz.db";
    const std::string into =
        "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n";
    std::ofstream(temp.Path() / "once.txt") << into << "wait 1s\nquit\n";
    std::string saves = into;
    for (int i = 0; i < 500; ++i) saves += "save\n";
    std::ofstream(temp.Path() / "saves.txt") << saves;
    Testing::GameProcess game{ISLES_BULKSAVE_EXECUTABLE, temp.Str()};
    auto args = [&](const char* script) {
        return std::vector<std::string>{"--data-dir", data, "--script", (temp.Path() / script).string()};
    };

    const auto first = game.Run(args("once.txt"));
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    const auto prefs = ReadPrefs(data + "/device-prefs.json");
    int last = 1;  // the save the slot holds

    for (int kill = 0; kill < kKills; ++kill) {
        const int ms = moment(random);
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(ms) + " ms (seed " +
                     std::to_string(seed) + ")");
        const pid_t pid = game.Start(args("saves.txt"));
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        ::kill(pid, SIGKILL);
        const auto run = game.Wait(pid);
        ASSERT_EQ(run.code, 128 + SIGKILL) << "the game ended before the kill:\n" << run.out << run.err;

        for (int loaded : Numbers(run.out, "loaded")) EXPECT_EQ(loaded, last) << "the load found another save";
        const auto committed = Numbers(run.out, "committed");
        const int newest = committed.empty() ? last : committed.back();

        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.find(".corrupt"), std::string::npos) << name << " was taken for damaged";
            if (entry.path().extension() != ".db") continue;
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open_v2(entry.path().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
            EXPECT_EQ(Scalar(db, "pragma integrity_check"), "ok") << name;
            sqlite3_close(db);
        }
        EXPECT_EQ(ReadPrefs(data + "/device-prefs.json"), prefs);

        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(slot.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        const int held = std::stoi(Scalar(db, "select Value from UltimateKeyValue where Key = 'BULK_SAVE'"));
        // The newest committed save, or the one after it when the kill came between its commit and
        // its line on the output.
        EXPECT_TRUE(held == newest || held == newest + 1) << "held " << held << ", newest committed " << newest;
        EXPECT_EQ(Scalar(db, "select count(*) from BulkRow"), std::to_string(kRows));
        EXPECT_EQ(Scalar(db, "select count(*) from BulkRow where Save = " + std::to_string(held)),
                  std::to_string(kRows));
        EXPECT_EQ(Scalar(db, "select Save from LateRow"), std::to_string(held)) << "the late owner's save";
        sqlite3_close(db);
        last = held;
    }

    const auto after = game.Run(args("once.txt"));
    EXPECT_EQ(after.code, 0) << after.out << after.err;
    EXPECT_EQ(Numbers(after.out, "loaded"), std::vector<int>{last}) << after.out;
}

}  // namespace

namespace {

constexpr const char* kIntoTheGame =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
    "play intro\nwait until player\n";
constexpr int kMostSteps = 40;  // far more than one save takes

// Every row of a table of the slot as text, sorted (none when the table is missing).
std::vector<std::string> Rows(const std::string& slot, const std::string& table) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(slot.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, ("select * from \"" + table + "\"").c_str(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) {
                std::string row;
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    const unsigned char* t = sqlite3_column_text(st, c);
                    row += (c ? "|" : "") + (t ? std::string(reinterpret_cast<const char*>(t)) : "NULL");
                }
                rows.push_back(row);
            }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    std::sort(rows.begin(), rows.end());
    return rows;
}

// One script file in the folder; its path.
std::string Script(const Testing::TempDir& temp, const std::string& name, const std::string& text) {
    const auto path = temp.Path() / name;
    std::ofstream(path) << text;
    return path.string();
}

// Runs the bulk-save build stopped at each durable step of the first save of its script in turn,
// from the data folder as `restore` leaves it, and calls `check` after every stop. Answers the number
// of steps that save took (0 when a run went wrong).
int StopAtEveryStep(Testing::GameProcess& game, const std::vector<std::string>& args,
                    const std::function<void()>& restore, const std::function<void(int stop)>& check) {
    for (int stop = 1; stop <= kMostSteps; ++stop) {
        SCOPED_TRACE("stopped at step " + std::to_string(stop));
        restore();
        game.SetEnv("ISLES_STOP_AT_SYNC", std::to_string(stop));
        const auto run = game.Run(args);
        game.SetEnv("ISLES_STOP_AT_SYNC", "");
        const auto steps = Numbers(run.out, "steps");
        if (run.code == 0 && !steps.empty()) {
            EXPECT_LT(steps.front(), stop) << run.out;
            return steps.front();
        }
        EXPECT_EQ(run.code, 128 + SIGKILL) << run.out << run.err;
        EXPECT_NE(run.out.find("stopping at step " + std::to_string(stop)), std::string::npos) << run.out;
        if (run.code != 128 + SIGKILL) return 0;
        check(stop);
    }
    ADD_FAILURE() << "the save took more than " << kMostSteps << " steps";
    return 0;
}

TEST(KillDuringSave, EveryDurableStepOfOneSaveLeavesTheOwnersOnBothSidesOfTheGamesOwnOnOneSave) {
    Testing::TempDir temp;
    const std::string data = temp.Str() + "/data";
    const std::string slot = data + "/1VirerovOvozOzorizuz.db";
    Testing::GameProcess game{ISLES_BULKSAVE_EXECUTABLE, temp.Str()};
    game.SetEnv("ISLES_BULK_ROWS", "50");
    const std::string once = Script(temp, "once.txt", std::string(kIntoTheGame) + "save\nquit\n");
    const std::vector<std::string> args = {"--data-dir", data, "--script", once};
    const auto first = game.Run(args);
    ASSERT_EQ(first.code, 0) << first.out << first.err;

    int held = std::stoi(Rows(slot, "LateRow").at(0).substr(2));  // "1|<save>"
    int older = 0, newer = 0;  // kills that left the save before, and the one being written
    const int steps = StopAtEveryStep(
        game, args, [] {},
        [&](int) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open_v2(slot.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
            EXPECT_EQ(Scalar(db, "pragma integrity_check"), "ok");
            const std::string bulk = Scalar(db, "select Value from UltimateKeyValue where Key = 'BULK_SAVE'");
            const std::string late = Scalar(db, "select Save from LateRow");
            EXPECT_EQ(Scalar(db, "select count(distinct Save) from BulkRow"), "1");
            EXPECT_EQ(Scalar(db, "select min(Save) from BulkRow"), bulk);
            sqlite3_close(db);
            EXPECT_EQ(bulk, late) << "the owner before the game's own holds save " << bulk << ", the one after it "
                                  << late;
            const int now = std::stoi(late);
            EXPECT_TRUE(now == held || now == held + 1) << "held " << held << ", then " << now;
            (now == held ? older : newer) += 1;
            held = now;
        });
    EXPECT_GE(steps, 2);
    // The stops fell before the commit and after it.
    EXPECT_GT(older, 0);
    EXPECT_GT(newer, 0);
}

TEST(KillDuringSave, APartAndTheItemsItCostAreBothInTheSlotOrBothAbsentAfterAKillDuringItsSave) {
    Testing::TempDir temp;
    const std::string data = temp.Str() + "/data", kept = temp.Str() + "/kept";
    const std::string slot = data + "/1VirerovOvozOzorizuz.db";
    Testing::GameProcess game{ISLES_BULKSAVE_EXECUTABLE, temp.Str()};
    game.SetEnv("ISLES_BULK_ROWS", "0");
    auto run = [&](const std::string& script) {
        return std::vector<std::string>{"--data-dir", data, "--seed", "3", "--script", script};
    };
    std::string gather = kIntoTheGame;
    for (int i = 0; i < 6; ++i) gather += "gather FiberPlant\n";
    for (int i = 0; i < 10; ++i) gather += "gather Twigs\n";
    gather += "gather LooseStones\n";
    for (int i = 0; i < 3; ++i) gather += "gather Driftwood\n";
    gather +=
        "craft Rope x4\nwait until crafted\ncraft BuildingHammer\nwait until crafted\nequip BuildingHammer\n"
        "save\nquit\n";
    const auto gathered = game.Run(run(Script(temp, "gather.txt", gather)));
    ASSERT_EQ(gathered.code, 0) << gathered.out << gathered.err;
    std::filesystem::copy(data, kept, std::filesystem::copy_options::recursive);
    auto restore = [&] {
        std::filesystem::remove_all(data);
        std::filesystem::copy(kept, data, std::filesystem::copy_options::recursive);
    };
    struct State {
        std::vector<std::string> items, parts;
        bool operator==(const State&) const = default;
    };
    auto read = [&] {
        State state{Rows(slot, "ItemRecord"), Rows(slot, "MatrixData")};
        for (auto& pivot : Rows(slot, "MatrixPivot")) state.parts.push_back(pivot);
        return state;
    };
    const State before = read();  // the sample house stands already

    const std::vector<std::string> build =
        run(Script(temp, "build.txt", std::string(kIntoTheGame) + "build CaneFoundation at 6 6\nsave\nquit\n"));
    const auto built = game.Run(build);
    ASSERT_EQ(built.code, 0) << built.out << built.err;
    const State after = read();
    ASSERT_NE(after.parts, before.parts) << "no part was built";
    ASSERT_NE(after.items, before.items) << "the part cost nothing";

    int older = 0, newer = 0;
    const int steps = StopAtEveryStep(game, build, restore, [&](int) {
        const State now = read();
        EXPECT_TRUE(now == before || now == after)
            << "items as before: " << (now.items == before.items) << ", as after: " << (now.items == after.items)
            << "; parts as before: " << (now.parts == before.parts) << ", as after: " << (now.parts == after.parts);
        older += now == before;
        newer += now == after;
    });
    EXPECT_GE(steps, 2);
    EXPECT_GT(older, 0);
    EXPECT_GT(newer, 0);
}

}  // namespace
