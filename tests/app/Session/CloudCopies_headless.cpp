// The built game over one cloud folder: a slot saved on one device is restored on a fresh one, a
// damaged copy is never offered, and an incognito run leaves the cloud alone.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {

using Output = Testing::GameProcess::Output;
namespace fs = std::filesystem;

// Drives the game through script files and judges each run by its exit code, its printed summary
// and the files it leaves. Folders stand in for the parties: one data folder per device, one cloud
// folder that two devices may share, all inside the test's temporary folder. A test writes a
// script through Play, then checks the summary with Line, the databases with Tables and the dumps
// with Read. The runs follow one another, so a later run sees whatever an earlier one left under
// the same folder name.
constexpr const char* kSlot1 = "1VirerovOvozOzorizuz.db";
// Starts at the slot choice, so a script must put its sign-in step in front, and "restore cloud"
// too when it wants the copies.
constexpr const char* kToTheGame =
    "choose slot 1\naccept privacy\nwait until scene MenuScene\nclick Canvas/Menu/Play\nwait until scene "
    "GameScene\nplay intro\nwait until player\n";

class CloudCopies : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (temp.Path() / name).string(); }

    // The data and cloud arguments are folder names under the temporary folder; reusing a name
    // continues with that folder, while a new name is a fresh device or cloud. With signedIn false
    // the run gets no account but still gets the cloud folder, so an untouched cloud is not merely
    // an unconfigured one.
    Output Play(const std::string& data, const std::string& cloud, const std::string& name, const std::string& text,
                bool signedIn = true) {
        std::ofstream(Path(name)) << text;
        std::vector<std::string> args = {"--data-dir", Path(data), "--cloud-dir", Path(cloud),
                                         "--seed",     "3",        "--script",    Path(name)};
        if (signedIn) args.insert(args.end(), {"--account", "Ana"});
        return game.Run(args);
    }
    // A missing file reads as an empty string, so comparing two results needs a separate check
    // that one of them has content.
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Every row of every table, tables by name, rows in key order, read with SQLite.
    static std::string Tables(const std::string& path) {
        std::string text;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            // SQLite usually hands out a handle even when opening fails, and it must still be
            // closed. The returned text contains the path, so two different files that cannot be
            // opened do not compare as equal.
            sqlite3_close(db);
            return "cannot open " + path;
        }
        std::vector<std::string> tables;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "select name from sqlite_master where type = 'table' order by name", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        for (const std::string& table : tables) {
            text += "[" + table + "]\n";
            // Rows that share a first column are ordered by rowid, which keeps the text repeatable
            // for equal tables.
            sqlite3_prepare_v2(db, ("select * from \"" + table + "\" order by 1, rowid").c_str(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    const unsigned char* v = sqlite3_column_text(st, c);
                    text += (c ? "|" : "") + std::string(v ? reinterpret_cast<const char*>(v) : "NULL");
                }
                text += "\n";
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return text;
    }
    // Returns the first summary line that begins with start, without its two-space indent, or an
    // empty string if there is none. The search includes the preceding newline, so text in the
    // middle of a line does not match. For "\n  cloud: x\n" the match is at 0 and the next newline
    // at 11, giving 11 - 0 - 3 = 8 characters from position 3: "cloud: x".
    static std::string Line(const std::string& out, const std::string& start) {
        const auto at = out.find("\n  " + start);
        return at == std::string::npos ? std::string() : out.substr(at + 3, out.find('\n', at + 1) - at - 3);
    }
    static void ExpectCleanRun(const Output& run) {
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
        EXPECT_NE(run.out.find("log: 0 errors"), std::string::npos) << run.out;
    }

    Testing::TempDir temp;
    // Must stay below temp: members are initialised in declaration order and this one takes its
    // folder from temp.
    Testing::GameProcess game{ISLES_EXECUTABLE, temp.Str()};
};

TEST_F(CloudCopies, ASlotSavedOnOneDeviceIsRestoredOnAFreshOne) {
    const Output first =
        Play("A", "C", "first.txt",
             std::string("choose sign-in\n") + kToTheGame +
                 "wait until island IslandNorth\nmove 0 1 2s\ngather FiberPlant\ngather FiberPlant\ngather "
                 "FiberPlant\ncraft Rope\nwait until crafted\ndump " +
                 Path("d1.txt") + "\nquit\n");
    ExpectCleanRun(first);
    ASSERT_TRUE(fs::exists(Path("C") + "/" + kSlot1)) << first.out;
    const std::string device = Tables(Path("A") + "/" + kSlot1);
    // Compares rows rather than file bytes, so a different page layout in the copy would not
    // matter.
    EXPECT_EQ(Tables(Path("C") + "/" + kSlot1), device);
    EXPECT_NE(device.find("\nSaveTime|"), std::string::npos) << "the save time travels with the copy";
    const std::string uploaded = Line(first.out, "cloud: ");
    // Only the start of the line is fixed; the number of uploads is left open.
    EXPECT_EQ(uploaded.rfind("cloud: signed in; fetched 0, restored 0; uploads ", 0), 0u) << first.out;

    // Folder B has not been used before, so a slot reported as "played before" can only have come
    // from cloud folder C.
    const Output second =
        Play("B", "C", "second.txt",
             std::string("choose sign-in\nrestore cloud\n") + kToTheGame + "dump " + Path("d2.txt") + "\n");
    ExpectCleanRun(second);
    EXPECT_EQ(Line(second.out, "slot: "), "slot: 1 (played before, loaded)");
    const auto size = std::to_string(fs::file_size(Path("C") + "/" + kSlot1));
    EXPECT_EQ(Line(second.out, "cloud: ").rfind(std::string("cloud: signed in; fetched 1 (") + kSlot1 + ", ", 0), 0u)
        << second.out;
    EXPECT_NE(Line(second.out, "cloud: ").find("restored 1"), std::string::npos) << second.out;
    // Only the first 40 characters of the two lines are compared; whatever follows them may
    // differ.
    EXPECT_EQ(Line(second.out, "player: at").substr(0, 40), Line(first.out, "player: at").substr(0, 40))
        << "the player starts at the pose saved on the first device";
    // Without this, two missing dumps would both read as empty and pass the comparison below.
    EXPECT_FALSE(Read("d1.txt").empty());
    EXPECT_EQ(Read("d2.txt"), Read("d1.txt"));
}

TEST_F(CloudCopies, ADamagedCopyIsNeverOfferedAndIncognitoLeavesTheCloudAlone) {
    fs::create_directories(Path("G"));
    {
        std::ofstream copy(Path("G") + "/2VirerovOvozOzorizuz.db", std::ios::binary);
        // The 16-byte SQLite header string is intact, including its closing zero, and 5000 filler
        // bytes follow. A check of the header string alone would accept this file. The enclosing
        // block closes the stream, so the bytes are written before the game starts.
        copy << std::string("SQLite format 3") << '\0' << std::string(5000, '\x7f');
    }
    const Output damaged =
        Play("F", "G", "damaged.txt", "choose sign-in\nchoose slot 1\naccept privacy\nwait until scene MenuScene\n");
    EXPECT_EQ(damaged.code, 0) << damaged.err;
    // ExpectCleanRun does not fit here: the bad copy must cost exactly one logged error while the
    // run still exits with 0.
    EXPECT_NE(damaged.out.find("log: 1 errors"), std::string::npos) << damaged.out;
    EXPECT_NE(damaged.err.find("[error] [CloudSavesLoader] The cloud copy 2VirerovOvozOzorizuz.db"), std::string::npos)
        << damaged.err;
    EXPECT_FALSE(fs::exists(Path("F") + "/2VirerovOvozOzorizuz.db"));
    // The rejected copy counts neither as fetched nor as restored.
    EXPECT_EQ(Line(damaged.out, "cloud: "), "cloud: signed in; fetched 0, restored 0; uploads 0");

    const Output incognito =
        Play("H", "K", "incognito.txt", std::string("choose incognito\n") + kToTheGame + "quit\n", false);
    ExpectCleanRun(incognito);
    EXPECT_EQ(Line(incognito.out, "cloud: "), "cloud: not signed in; nothing fetched or uploaded");
    // The test never creates K, so its absence shows that the run did not even make the folder.
    EXPECT_FALSE(fs::exists(Path("K")));

    // Asking for a restore after choosing incognito must end the script with exit code 1 and the
    // reason, not pass silently.
    const Output refused = Play("I", "K", "refused.txt", "choose incognito\nrestore cloud\n", false);
    EXPECT_EQ(refused.code, 1) << refused.err;
    EXPECT_NE(refused.err.find("passed without offering cloud copies"), std::string::npos) << refused.err;
}

}  // namespace
