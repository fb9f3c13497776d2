// Kills the game with SIGKILL at random moments while it saves 20,000 rows again and again (the
// bulk-save build): after every kill each database is whole, the preferences read back with their
// values, the slot holds exactly one committed save (all of its rows, none of a later one), and the
// next run loads it. The seed is printed; ISLES_KILL_SEED repeats a run.
#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <thread>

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
        sqlite3_close(db);
        last = held;
    }

    const auto after = game.Run(args("once.txt"));
    EXPECT_EQ(after.code, 0) << after.out << after.err;
    EXPECT_EQ(Numbers(after.out, "loaded"), std::vector<int>{last}) << after.out;
}

}  // namespace
