// Runs the built game executable on a fresh data folder, as a player's machine would.
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/math/Vector3.h"
#include "Options.h"
#include "support/DamagedFiles.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {

using Output = Testing::GameProcess::Output;

// The warnings a session may log: the texts in backticks that begin the rows of the table under
// "## Warnings of the default session" in docs/running-the-game.md.
std::vector<std::string> DocumentedWarnings() {
    std::ifstream in(std::string(ISLES_DOCS_DIR) + "/running-the-game.md");
    std::vector<std::string> texts;
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## ", 0) == 0) inSection = line == "## Warnings of the default session";
        if (!inSection || line.rfind("| `", 0) != 0) continue;
        const auto end = line.find('`', 3);
        if (end != std::string::npos) texts.push_back(line.substr(3, end - 3));
    }
    return texts;
}

// The warning lines of a run's console log that no documented text begins.
std::vector<std::string> UnlistedWarnings(const std::string& err) {
    static const std::vector<std::string> listed = DocumentedWarnings();
    std::vector<std::string> unlisted;
    if (listed.empty()) unlisted.push_back("(no warnings listed in docs/running-the-game.md)");
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("[warning] ", 0) != 0) continue;
        const std::string text = line.substr(10);
        bool known = false;
        for (const std::string& prefix : listed) known = known || text.rfind(prefix, 0) == 0;
        if (!known) unlisted.push_back(text);
    }
    return unlisted;
}

class GameRun : public ::testing::Test {
protected:
    std::string Data() const { return (temp.Path() / "data").string(); }

    Output Play(const std::vector<std::string>& args) { return game.Run(args); }

    std::string Script(const std::string& name, const std::string& text) {
        const auto path = temp.Path() / name;
        std::ofstream(path) << text;
        return path.string();
    }

    // Key -> value of the slot's key-value table; table names in creation order in `tables`.
    std::map<std::string, std::string> ReadSlot(int slot, std::vector<std::string>* tables = nullptr) {
        std::map<std::string, std::string> keys;
        const std::string path = Data() + "/" + std::to_string(slot) + "VirerovOvozOzorizuz.db";
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            ADD_FAILURE() << "cannot open " << path;
            return keys;
        }
        auto each = [&](const char* sql, auto&& row) {
            sqlite3_stmt* st = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
            while (sqlite3_step(st) == SQLITE_ROW) row(st);
            sqlite3_finalize(st);
        };
        auto text = [](sqlite3_stmt* st, int col) {
            const unsigned char* t = sqlite3_column_text(st, col);
            return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
        };
        each("select \"Key\", \"Value\" from \"UltimateKeyValue\"",
             [&](sqlite3_stmt* st) { keys[text(st, 0)] = text(st, 1); });
        if (tables)
            each("select name from sqlite_master where type = 'table' order by rowid",
                 [&](sqlite3_stmt* st) { tables->push_back(text(st, 0)); });
        sqlite3_close(db);
        return keys;
    }

    // "HandlerId|SourceName|GroupInstanceId|RespawnTime|Position" of the slot's creature rows, by id.
    std::vector<std::string> ReadCreatureRows(int slot) {
        std::vector<std::string> rows;
        const std::string path = Data() + "/" + std::to_string(slot) + "VirerovOvozOzorizuz.db";
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db,
                                   "select HandlerId, SourceName, GroupInstanceId, coalesce(RespawnTime, ''), Position "
                                   "from SmartAISaveData order by HandlerId",
                                   -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW) {
                    std::string row;
                    for (int c = 0; c < 5; ++c) {
                        const unsigned char* t = sqlite3_column_text(st, c);
                        row += (c ? "|" : "") + std::string(t ? reinterpret_cast<const char*>(t) : "");
                    }
                    rows.push_back(row);
                }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return rows;
    }

    // (handler id, item id) -> count over the slot's item rows (handler 0 the inventory, 1 the equipment).
    std::map<std::pair<int, int>, long long> ReadItems(int slot) {
        std::map<std::pair<int, int>, long long> items;
        const std::string path = Data() + "/" + std::to_string(slot) + "VirerovOvozOzorizuz.db";
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "select HandlerId, Id, Count from ItemRecord", -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW)
                    items[{sqlite3_column_int(st, 0), sqlite3_column_int(st, 1)}] += sqlite3_column_int64(st, 2);
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return items;
    }
    static constexpr int kRope = 11010001, kPlank = 11010002, kHammer = 13000007, kBandage = 14000009;

    static void ExpectCleanLog(const Output& run) {
        EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("[exception]"), std::string::npos) << run.err;
        EXPECT_NE(run.out.find("log: 0 errors"), std::string::npos) << run.out;
    }

    // The packaged default session with its intro block (from the intro scene to the inventory hint's
    // close) taken out: a slot whose intro is done starts with the spawned player.
    static std::string DefaultSessionAfterTheIntro() {
        std::ifstream in(std::string(std::getenv("ISLES_CONTENT_DIR")) + "/" + AppHost::DefaultSessionFile);
        std::string line, text;
        bool intro = false;
        while (std::getline(in, line)) {
            if (line == "wait until scene NewGameCutscene") intro = true;
            if (!intro) text += line + "\n";
            if (line == "close hint") {
                intro = false;
                text += "wait until player\n";
            }
        }
        return text;
    }
    static constexpr int kBerry = 10000001;

    static constexpr const char* kIntoTheGame =
        "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n";

    Testing::TempDir temp;
    Testing::GameProcess game{ISLES_EXECUTABLE, temp.Str()};
};

// The default session (the packaged script file) plays a short game: what it gathered, crafted, built
// and ate is in the slot, the next run loads it and plays on; neither run logs a warning outside the
// documented list.
TEST_F(GameRun, TheDefaultSessionPlaysAGameWhoseSlotTheNextRunLoads) {
    const Output first = Play({"--data-dir", Data(), "--seed", "1"});
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    ExpectCleanLog(first);
    EXPECT_EQ(UnlistedWarnings(first.err), std::vector<std::string>{}) << first.err;
    EXPECT_NE(first.out.find("slot: 1 (new)"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("scenes: FirstScene, SceneLoader, MenuScene, GameScene, QuestPanel, HelperInterface, "
                             "GlobalMap, NewGameCutscene"),
              std::string::npos)
        << first.out;
    EXPECT_EQ(first.out.find("AdminScene"), std::string::npos) << "the developer canvas stays out\n" << first.out;
    // Its own save, the autosave and the save on quitting.
    EXPECT_NE(first.out.find("saves: 3 (1 autosaves), 0 failed"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find(" items in 11 slots; equipment: 1 items\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("lights: 2 fires, 2 point lights to the shaders (on)"), std::string::npos) << first.out;
    // The intro and the game: two minutes.
    EXPECT_NE(first.out.find("achievements: Survivor 2/10\n"), std::string::npos) << first.out;
    // The weather picked at the clock's first advance, the water grid at the spawn (its slot whose first
    // target is the origin itself stays empty until the player changes cell) and the home beach's sound.
    {
        const auto at = first.out.find("  weather: ");
        ASSERT_NE(at, std::string::npos) << first.out;
        const std::string type = first.out.substr(at + 11, first.out.find(',', at) - at - 11);
        EXPECT_NE(std::string(" Clear Cloudy LightRain HeavyRain Foggy ").find(" " + type + " "), std::string::npos)
            << type;
    }
    EXPECT_NE(first.out.find("  water: 3 tiles around (0, 0)\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("  sound: ambient Beach, additive Beach, 4 zones\n"), std::string::npos) << first.out;
    // The player's input processor runs with its maps.
    EXPECT_NE(first.out.find("input: 3 maps enabled (Player, Map, App), move state Run, cursor free"),
              std::string::npos)
        << first.out;
    // `look 90 0` went through the touch pad's delta and the look module: exactly a quarter turn (the
    // pitch is the intro's, which looked down at the chest).
    EXPECT_TRUE(std::regex_search(first.out, std::regex("character: first person, look pitch [0-9.]+ yaw 90\\.0,")))
        << first.out;
    // The world objects stand with their drop modules (the rabbit gets its one at death).
    // The fourth drop module is the loot crate's (its design row has drops too), the fifth the farm plot's,
    // the sixth the ship wreck's at sea (the regular wreck event places one hull, a loot container).
    EXPECT_NE(first.out.find("world objects: 3 (OakTree, Rock, MushroomPatch), drop modules 6, drops 0\n"),
              std::string::npos)
        << first.out;
    // Six fibre plants of 3, six twigs of 2 sticks, stones and driftwood (and what the rolls add).
    EXPECT_NE(first.out.find("gathering: sources BerryBush, FiberPlant, Twigs, LooseStones, Driftwood; "),
              std::string::npos)
        << first.out;
    // The rolls' extras (a cricket, a worm) may come before or after, as the random stream falls.
    EXPECT_TRUE(std::regex_search(first.out, std::regex("18 Fiber, ([0-9]+ [A-Za-z]+, )*12 Stick, 2 Stone, 3 Wood")))
        << first.out;
    // The session ends at the work table it used.
    EXPECT_NE(first.out.find("crafting: 26 recipe rows by hand, recipe 101 selected (SelectRecipe, level 1); no "
                             "process\n"),
              std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find("attacks: weapon BuildingHammer, "), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("workbenches: WorkTable (place 5001, no process); inbox: 0 stacks\n"), std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find("quick slots: 4 ("), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("survival: health 600 of 600, hunger "), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("containers: chest not opened, box not opened, crate 0 stacks\n"), std::string::npos)
        << first.out;
    // The sample house (two foundations, four walls and a floor in one matrix) and the session's foundation.
    EXPECT_NE(first.out.find("buildings: matrices 2, parts 8\n"), std::string::npos) << first.out;
    // The one free-standing row is the placed raft's (it saves itself as a construction).
    EXPECT_NE(first.out.find("build hub: placing none, free-standing rows 1\n"), std::string::npos) << first.out;
    // The world's cane wall, the four of the sample house, and the wall frame assembly site (its kind has
    // an upgrade row).
    EXPECT_NE(first.out.find("build mode: upgradable constructions 6\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("build menu: 17 recipes built in place; assembly site WallFrame 0/10\n"),
              std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find("death: alive, corpse none; effects on the player: DailyExperience"), std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find(", level 1 (experience 0)\n"), std::string::npos) << first.out;
    // Opening the inventory from the HUD menu records two events and its giver adds the first quest.
    EXPECT_NE(first.out.find("quests: 4 built, 3 givers, 1 active (1 New), 0 completed; recorder 2 events; coins 0\n"),
              std::string::npos)
        << first.out;

    // Crafted by hand (two ropes, one of them in the hammer), at the work table (two planks); the hammer
    // worn; the bandage eaten.
    std::map<std::pair<int, int>, long long> items = ReadItems(1);
    EXPECT_EQ((items[{0, kRope}]), 1);
    EXPECT_EQ((items[{0, kPlank}]), 2);
    EXPECT_EQ((items[{1, kHammer}]), 1);
    EXPECT_EQ((items[{0, kBandage}]), 0);

    std::vector<std::string> tables;
    auto keys = ReadSlot(1, &tables);
    EXPECT_EQ(keys["IsLaunched"], "True");
    EXPECT_EQ(keys["EXPERIENCE"], "0");
    ASSERT_FALSE(keys["PLAYER_Eat"].empty());
    const float hunger = std::stof(keys["PLAYER_Eat"]);
    EXPECT_LT(hunger, 1200.0f);
    // The game tables come first, in their creation order (those whose owners have landed).
    const std::vector<std::string> gameTables = {"UltimateKeyValue", "SerialObject",    "ItemRecord", "CraftingData",
                                                 "SmartAISaveData",  "ShopHistoryData", "MatrixData", "MatrixPivot"};
    ASSERT_GE(tables.size(), gameTables.size());
    EXPECT_EQ(std::vector<std::string>(tables.begin(), tables.begin() + static_cast<long>(gameTables.size())),
              gameTables);
    // The design data was copied out of the packaged content for the game to read.
    EXPECT_TRUE(std::filesystem::exists(Data() + "/BalanceUltimate.db"));

    // The intro: the hints in their order, the analytics steps, the chest's berries, the slot's marks.
    EXPECT_NE(first.out.find("intro: done (Tutorial 1 2 3 4)\n"), std::string::npos) << first.out;
    EXPECT_NE(
        first.out.find(" shown (TutorialPhase2 TutorialPhase1 TutorialPhase3 TutorialCompleted GoalOpenInventory "),
        std::string::npos)
        << first.out;
    EXPECT_GE((items[{0, kBerry}]), 3);
    EXPECT_EQ(keys["TUTORIAL_DONE"], "true");
    // Analytics: the first start of this version sends both version properties and keeps the version
    // among the device preferences; both hubs (menu and game scene) report "Launched".
    EXPECT_TRUE(std::regex_search(first.out, std::regex("analytics: mobile [0-9]+ events, 2 user properties, [0-9]+ "
                                                        "dropped before connecting; engine [0-9]+ custom events; "
                                                        "Launched 2\n")))
        << first.out;
    EXPECT_NE(Engine::Files::ReadAllText(Data() + "/device-prefs.json").value_or("").find("\"CurrentVersion\""),
              std::string::npos);
    for (const char* message : {"TutorialPhase1", "TutorialPhase2", "TutorialPhase3", "TutorialCompleted"})
        EXPECT_NE(keys["helperLocalProgress"].find(message), std::string::npos) << keys["helperLocalProgress"];
    // The store connects during start-up; the default session buys nothing from it.
    EXPECT_NE(first.out.find("  store: connected, 8 products; purchases 0 (0 completed, 0 failed), 0 pending\n"),
              std::string::npos)
        << first.out;

    const Output second =
        Play({"--data-dir", Data(), "--seed", "1", "--script", Script("again.txt", DefaultSessionAfterTheIntro())});
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    EXPECT_EQ(second.out.find("NewGameCutscene"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("intro: done\n"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("hints: on, tutorial complete, "), std::string::npos) << second.out;
    ExpectCleanLog(second);
    EXPECT_EQ(UnlistedWarnings(second.err), std::vector<std::string>{}) << second.err;
    EXPECT_NE(second.out.find("slot: 1 (played before, loaded)"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("loads: 1"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find(", 0 user properties, "), std::string::npos) << "the same version\n" << second.out;
    // Achievements are kept device-wide: the minutes of both runs count.
    EXPECT_NE(second.out.find("achievements: Survivor 3/10\n"), std::string::npos) << second.out;
    // The sample house and the first run's foundation come back from the slot, once; the session adds one.
    EXPECT_NE(second.out.find("buildings: matrices 2, parts 9\n"), std::string::npos) << second.out;
    // What the first run crafted was loaded: the same session adds its own to it.
    items = ReadItems(1);
    EXPECT_EQ((items[{0, kRope}]), 2);
    EXPECT_EQ((items[{0, kPlank}]), 4);
    EXPECT_EQ((items[{1, kHammer}]) + (items[{0, kHammer}]), 2);
    EXPECT_EQ(ReadSlot(1)["IsLaunched"], "True");
    // The second run goes on from the stored stats.
    EXPECT_LT(std::stof(ReadSlot(1)["PLAYER_Eat"]), hunger);
}

// The player's summary line: position, health, thirst, hunger, energy, level and experience.
struct PlayerLine {
    float x = 0, y = 0, z = 0, health = 0, thirst = 0, hunger = 0, energy = 0, experience = 0;
    int level = 0;
};
bool ReadPlayerLine(const std::string& out, PlayerLine& p) {
    const auto at = out.find("  player: at (");
    if (at == std::string::npos) return false;
    return std::sscanf(out.c_str() + at,
                       "  player: at (%f, %f, %f), health %f, thirst %f, hunger %f, energy %f, level %d, experience %f",
                       &p.x, &p.y, &p.z, &p.health, &p.thirst, &p.hunger, &p.energy, &p.level, &p.experience) == 9;
}

TEST_F(GameRun, ANewGamePassesTheIntroAndTheNextRunStartsAtTheSavedPose) {
    const Output first = Play({"--data-dir", Data(), "--seed", "2"});
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    ExpectCleanLog(first);
    EXPECT_NE(first.out.find("NewGameCutscene"), std::string::npos) << first.out;
    PlayerLine end;
    ASSERT_TRUE(ReadPlayerLine(first.out, end)) << first.out;
    // The intro's character stood at (1, 0, -2); the session walked the player on from there.
    EXPECT_GT(std::hypot(end.x - 1.0f, end.z + 2.0f), 1.0f) << first.out;
    EXPECT_EQ(end.level, 1);

    auto keys = ReadSlot(1);
    EXPECT_EQ(keys["TUTORIAL_DONE"], "true");
    for (const char* key : {"PLAYER_Health", "PLAYER_Eat", "PLAYER_Water", "PLAYER_Energy", "EXPERIENCE"})
        EXPECT_FALSE(keys[key].empty()) << key;
    float x = 0, y = 0, z = 0;
    ASSERT_EQ(std::sscanf(keys["Game.PlayerSpawn.PlayerSpawnData"].c_str(),
                          "{\"PlayerPosition\":{\"x\":%f,\"y\":%f,\"z\":%f}", &x, &y, &z),
              3)
        << keys["Game.PlayerSpawn.PlayerSpawnData"];
    EXPECT_NEAR(x, end.x, 1e-3f);
    EXPECT_NEAR(y, end.y, 1e-3f);
    EXPECT_NEAR(z, end.z, 1e-3f);
    EXPECT_NE(keys["Game.PlayerSpawn.PlayerSpawnData"].find("\"PlayerRotation\":{\"x\":"), std::string::npos);
    const float hunger = std::stof(keys["PLAYER_Eat"]);

    // Standing still this time: the player is where the first run left it, with the stored stats.
    const Output second =
        Play({"--data-dir", Data(), "--script",
              Script("stand.txt", std::string(kIntoTheGame) + "play intro\nwait until player\nwait 1s\nquit\n")});
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    ExpectCleanLog(second);
    EXPECT_EQ(second.out.find("NewGameCutscene"), std::string::npos) << second.out;
    PlayerLine start;
    ASSERT_TRUE(ReadPlayerLine(second.out, start)) << second.out;
    EXPECT_NEAR(start.x, end.x, 1e-2f);
    EXPECT_NEAR(start.z, end.z, 1e-2f);
    EXPECT_LE(start.hunger, hunger);
    EXPECT_GT(start.hunger, hunger - 5.0f);
}

// The chest waits for its hint: a use tried right after the walk, before the phase-3 hint is up, is
// made once the chest is offered, and the intro completes.
TEST_F(GameRun, AChestUseRightAfterTheWalkStillCompletesTheIntro) {
    const Output run =
        Play({"--data-dir", Data(), "--script",
              Script("early.txt", std::string(kIntoTheGame) +
                                      "wait until scene NewGameCutscene\nwait until hint TutorialPhase2\n"
                                      "look 90 0\nwait until hint TutorialPhase1\nmove 0 1 6s\n"
                                      "interact IntroChest\nwait until player\nwait 1s\nquit\n")});
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    ExpectCleanLog(run);
    EXPECT_NE(run.out.find("intro: done (Tutorial 1 2 3 4)\n"), std::string::npos) << run.out;
    EXPECT_GE((ReadItems(1)[{0, kBerry}]), 3);
}

// The developer panels join the game scene only when asked for.
TEST_F(GameRun, TheDeveloperOptionLoadsTheDeveloperCanvasOverTheGameScene) {
    const Output run =
        Play({"--data-dir", Data(), "--developer", "--script",
              Script("developer.txt", std::string(kIntoTheGame) + "play intro\nwait until player\nwait 1s\nquit\n")});
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    ExpectCleanLog(run);
    EXPECT_NE(run.out.find("scenes: FirstScene, SceneLoader, MenuScene, GameScene, AdminScene"), std::string::npos)
        << run.out;
}

TEST_F(GameRun, QuittingInTheGameLeavesASlotThatLoads) {
    const Output first =
        Play({"--data-dir", Data(), "--script", Script("quit.txt", std::string(kIntoTheGame) + "wait 3s\nquit\n")});
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    ExpectCleanLog(first);
    EXPECT_NE(first.out.find("saves: 1 (0 autosaves)"), std::string::npos) << first.out;  // the save on quitting
    EXPECT_EQ(ReadSlot(1)["IsLaunched"], "True");

    const Output second = Play(
        {"--data-dir", Data(), "--script", Script("again.txt", std::string(kIntoTheGame) + "wait 1s\nsave\nquit\n")});
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    ExpectCleanLog(second);
    EXPECT_NE(second.out.find("slot: 1 (played before, loaded)"), std::string::npos) << second.out;
}

// The version gate of an outdated build shows its panel, whose only way on is to quit.
TEST_F(GameRun, AnOutdatedBuildOffersOnlyToQuit) {
    const auto content = temp.Path() / "content";
    std::filesystem::copy(std::getenv("ISLES_CONTENT_DIR"), content, std::filesystem::copy_options::recursive);
    std::ofstream(content / "Server" / "versions.json") << R"({"items":[{"key":"minversionandroid","value":"99.0"}]})";
    const Output run = Play({"--data-dir", Data(), "--content-dir", content.string(), "--script",
                             Script("outdated.txt",
                                    "click StartUpCanvas/Services/VersionPanel/Window/Fail/Quit\n"
                                    "wait 10s\n")});
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("scenes: FirstScene, SceneLoader\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("slot: none chosen"), std::string::npos) << run.out;
}

TEST_F(GameRun, ExitCodesSayWhatWentWrong) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    const std::string bad = Script("bad.txt", "choose incognito\n\nwait 2 minutes\nquit\n");
    const std::string missing = Script("missing.txt", "choose incognito\nchoose slot 1\nclick Canvas/Nowhere\n");
    const std::string early = Script("early.txt", "save\n");
    const std::string clock = Script("clock.txt", "advance clock 1h\n");
    const Case cases[] = {
        {{"--script", bad}, 2, bad + ":3: wait needs a duration"},
        {{"--script", (temp.Path() / "none.txt").string()}, 2, "cannot read the session script"},
        {{"--frames", "3"}, 2, "unknown option --frames"},
        {{"--time-limit", "0.001"}, 2, "--time-limit needs a number of seconds, at least one frame"},
        {{"--script", missing}, 1, missing + ":3: click Canvas/Nowhere: nothing to click at Canvas/Nowhere"},
        {{"--script", early}, 1, early + ":1: save: no slot is being played"},
        {{"--realtime", "--script", clock}, 1, clock + ":1: advance clock 1h: advance clock needs the simulated clock"},
        {{"--time-limit", "20"}, 4, "the game-time limit of 20.0 s ran out"},
        {{"--content-dir", (temp.Path() / "nothing").string()}, 3, "no packaged content"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), {"--data-dir", Data()});
        const Output run = Play(args);
        EXPECT_EQ(run.code, c.code) << c.args[0] << "\n" << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // A bad command line or script stops the run before the game touches the data folder.
        if (c.code == 2) {
            EXPECT_FALSE(std::filesystem::exists(Data() + "/BalanceUltimate.db"));
        }
    }
    // A data folder SQLite could not open files in is refused before anything is written.
    const std::string deep = temp.Str() + "/" + std::string(200, 'd') + "/" + std::string(250, 'e');
    const Output run = Play({"--data-dir", deep});
    EXPECT_EQ(run.code, 3) << run.err;
    EXPECT_NE(run.err.find("the data folder path is too long"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(temp.Str() + "/" + std::string(200, 'd')));
}

// A wrapper that sleeps before it execs the game (as scripts/run.sh builds first) adds nothing to the
// start-up times: the game's first static initialiser comes after the sleep, and the scenes load before
// the process ends, so each time stays below the run's whole span less the sleep.
TEST_F(GameRun, StartUpTimesCountFromTheGameNotFromAWrapperThatSleepsBeforeExec) {
    constexpr double kSleepMs = 4000.0;
    Testing::GameProcess wrapper{"/bin/sh", temp.Str()};
    const auto start = std::chrono::steady_clock::now();
    const Output run = wrapper.Run({"-c", "sleep 4; exec \"$0\" \"$@\"", ISLES_EXECUTABLE, "--data-dir", Data(),
                                    "--script", Script("in.txt", std::string(kIntoTheGame) + "quit\n")});
    const double spanMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.out, m,
                                  std::regex("start-up: MenuScene after ([0-9]+) ms, GameScene after ([0-9]+) ms "
                                             "\\(wall clock from the game's first static initialiser; ([0-9]+) ms "
                                             "of static initialisers before main\\)")))
        << run.out;
    const double menu = std::stod(m[1]), scene = std::stod(m[2]), beforeMain = std::stod(m[3]);
    EXPECT_LE(beforeMain, menu);
    EXPECT_LE(menu, scene);
    EXPECT_LT(scene, spanMs - kSleepMs) << run.out;
}

// The reference scene as the game scene's content: a session like any other, with its saves and its
// world-state hash. Played again on the same slot, the saved base, chests and kit are not added twice.
TEST_F(GameRun, TheReferenceSceneOptionPlaysTheReferenceLoad) {
    const std::string script =
        Script("reference.txt", std::string(kIntoTheGame) + "play intro\nwait until player\nwait 1s\nsave\nquit\n");
    std::string buildings, inventory;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "new slot" : "slot played before");
        const Output run = Play({"--data-dir", Data(), "--seed", "1", "--reference-scene", "--script", script});
        ASSERT_EQ(run.code, 0) << run.out << run.err;
        ExpectCleanLog(run);
        EXPECT_EQ(UnlistedWarnings(run.err), std::vector<std::string>{}) << run.err;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(run.out, m, std::regex("entities: ([0-9]+) in the game scene"))) << run.out;
        EXPECT_GE(std::stoi(m[1]), 1000) << run.out;
        // The session's save and the one on quitting (a new game's intro may take long enough for an autosave).
        ASSERT_TRUE(std::regex_search(run.out, m, std::regex("saves: ([0-9]+) \\(([0-9]+) autosaves\\), 0 failed")))
            << run.out;
        EXPECT_EQ(std::stoi(m[1]) - std::stoi(m[2]), 2) << run.out;
        EXPECT_TRUE(std::regex_search(run.out, std::regex("world state: hash [0-9a-f]{8} over [0-9]+ rows")))
            << run.out;
        ASSERT_TRUE(std::regex_search(run.out, m, std::regex("buildings: [^\n]*"))) << run.out;
        if (pass == 0) buildings = m[0];
        EXPECT_EQ(m[0], buildings);
        ASSERT_TRUE(std::regex_search(run.out, m, std::regex("inventory: [^\n]*"))) << run.out;
        if (pass == 0) inventory = m[0];
        EXPECT_EQ(m[0], inventory);
    }
}

}  // namespace

// The creatures of the home ground and of the island at the spawn point, each with its modules, and the
// wolf pack led by its first wolf; the rabbit warren's rows in the slot after each of two runs on one
// data folder, the same rows both times and the rabbits kept.
TEST_F(GameRun, TheCreaturesLiveOnTheHomeGroundAndTheIsland) {
    const std::string script =
        Script("creatures.txt", std::string(kIntoTheGame) +
                                    "play intro\nwait until player\nwait until island IslandNorth\nwait 3s\nquit\n");
    std::vector<std::string> firstRows;
    for (int runNumber = 1; runNumber <= 2; ++runNumber) {
        SCOPED_TRACE(runNumber);
        const Output run = Play({"--data-dir", Data(), "--script", script});
        ASSERT_EQ(run.code, 0) << run.out << run.err;
        ExpectCleanLog(run);
        EXPECT_EQ(UnlistedWarnings(run.err), std::vector<std::string>{}) << run.err;
        EXPECT_NE(
            run.out.find("  creatures: 9 (Crab 2, Donkey 1, Rabbit 3, Wolf 3), 9 with behaviour, 9 with a move "
                         "module; states Calm 9, Target 0, Die 0, Tamable 0; killed 0, bodies gathered 0; groups: "
                         "TamedAnimals 0 members, leader Player#0, WolfPack 3 members, leader Wolf#9011\n"),
            std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("  taming: 2 tamable kinds (Donkey, Rabbit), 0 pets\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("  creature rows: 3 (group 9100)\n"), std::string::npos) << run.out;
        const std::vector<std::string> rows = ReadCreatureRows(1);
        ASSERT_EQ(rows.size(), 3u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string head = std::to_string(9001 + i) + "|Rabbit|9100||(";
            EXPECT_EQ(rows[i].rfind(head, 0), 0u) << rows[i];
            const std::string position = rows[i].substr(head.size() - 1);
            EXPECT_TRUE(std::regex_match(position, std::regex(R"(\(-?\d+\.\d{3}, -?\d+\.\d{3}, -?\d+\.\d{3}\))")))
                << position;
        }
        if (runNumber == 1) {
            firstRows = rows;
        } else {
            // The rabbits go on from where they stood: they patrol, and the seconds of a run (the intro's
            // walk in the first) take them some metres at most, never across the island.
            auto at = [](const std::string& row) {
                float x = 0.0f, y = 0.0f, z = 0.0f;
                std::sscanf(row.c_str() + row.find('(') + 1, "%f, %f, %f", &x, &y, &z);
                return Engine::Vector3(x, y, z);
            };
            for (std::size_t i = 0; i < rows.size(); ++i)
                EXPECT_LT(Engine::Vector3::Distance(at(rows[i]), at(firstRows[i])), 25.0f)
                    << rows[i] << " / " << firstRows[i];
        }
    }
}

// The islands and the day clock over two runs on one data folder: the first run waits for the island
// at the spawn point, walks, and quits; the slot holds the time of day it quit at; the second run goes
// on from that time and streams the same island in at its spawn.
TEST_F(GameRun, TheTimeOfDayIsSavedWithTheSlotAndTheIslandAtTheSpawnLoadsEachRun) {
    // "  day: V of 2700 (hour H), day|night"
    auto dayValue = [](const std::string& out) {
        const auto at = out.find("  day: ");
        return at == std::string::npos ? -1.0f : std::stof(out.substr(at + 7));
    };
    const std::string intoIsland =
        std::string(kIntoTheGame) + "play intro\nwait until player\nwait until island IslandNorth\n";
    const Output first = Play(
        {"--data-dir", Data(), "--script", Script("first.txt", intoIsland + "move 0 1 2s\nwait 5s\nsave\nquit\n")});
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    ExpectCleanLog(first);
    EXPECT_NE(first.out.find("  islands: loaded IslandNorth; pending none; unloaded none\n"), std::string::npos)
        << first.out;
    const std::string stored = ReadSlot(1)["DayCycle"];
    ASSERT_FALSE(stored.empty());
    const float saved = std::stof(stored) * 2700.0f;
    // The new game's intro sets the clock to 0.3 of the day (810) and it ran on while the run played.
    EXPECT_GT(saved, 815.0f);
    EXPECT_NEAR(dayValue(first.out), saved, 1.5f) << first.out;  // the summary floors the value

    const Output second =
        Play({"--data-dir", Data(), "--script", Script("second.txt", intoIsland + "wait 30s\nquit\n")});
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    ExpectCleanLog(second);
    EXPECT_NE(second.out.find("  islands: loaded IslandNorth; pending none; unloaded none\n"), std::string::npos)
        << second.out;
    // The saved time plus an advance of 1 and a frame for each second of the run's game scene: the
    // 30 s waited and the few seconds of getting in and out.
    const float reported = dayValue(second.out);
    EXPECT_GE(reported, std::floor(saved + 30.0f)) << second.out;
    EXPECT_LE(reported, saved + 45.0f) << second.out;
    EXPECT_NE(second.out.find(" of 2700 (hour "), std::string::npos) << second.out;
}

// The hint engine over two runs on one data folder: the first run's intro completes the tutorial and
// the slot keeps the four tutorial messages as an XML list; the second run reads them back.
TEST_F(GameRun, TheHintProgressGoesWithTheSlot) {
    // The intro reports its look before its walk: phase 2 is shown before phase 1.
    const std::string tutorial =
        "hints: on, tutorial complete, 5 shown (TutorialPhase2 TutorialPhase1 TutorialPhase3 TutorialCompleted "
        "GoalOpenInventory), showing GoalOpenInventory; ";
    const std::string script =
        Script("hints.txt", std::string(kIntoTheGame) + "play intro\nwait until player\nwait 1s\nquit\n");
    const Output first = Play({"--data-dir", Data(), "--script", script});
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    ExpectCleanLog(first);
    EXPECT_NE(first.out.find("  " + tutorial), std::string::npos) << first.out;
    const std::string stored = ReadSlot(1)["helperLocalProgress"];
    EXPECT_NE(stored.find("<?xml version=\"1.0\" encoding=\"utf-16\"?>"), std::string::npos) << stored;
    EXPECT_NE(stored.find("<ArrayOfMessageType xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                          "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
                          "  <MessageType>TutorialPhase2</MessageType>\n"
                          "  <MessageType>TutorialPhase1</MessageType>\n"
                          "  <MessageType>TutorialPhase3</MessageType>\n"
                          "  <MessageType>TutorialCompleted</MessageType>\n"
                          "  <MessageType>GoalOpenInventory</MessageType>\n"
                          "</ArrayOfMessageType>"),
              std::string::npos)
        << stored;

    const Output second = Play({"--data-dir", Data(), "--log-level", "info", "--script", script});
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    ExpectCleanLog(second);
    EXPECT_EQ(second.out.find("NewGameCutscene"), std::string::npos) << second.out;
    EXPECT_NE(second.err.find("[HelperController] Loaded -> "), std::string::npos) << second.err;
    EXPECT_NE(second.out.find("  hints: on, tutorial complete, 6 shown (TutorialPhase2 TutorialPhase1 TutorialPhase3 "
                              "TutorialCompleted GoalOpenInventory TutorialInteraction), "),
              std::string::npos)
        << second.out;
    EXPECT_NE(second.out.find("  intro: done\n"), std::string::npos) << second.out;
}

// The developer canvas's quest test panel: checking the attack quest, which nothing else in the session
// moves, completes it and grants its experience; the statistics line counts nothing yet.
TEST_F(GameRun, TheQuestTestPanelCompletesTheAttackQuestAndGrantsItsExperience) {
    const Output run =
        Play({"--data-dir", Data(), "--developer", "--script",
              Script("quest-panel.txt", std::string(kIntoTheGame) +
                                            "play intro\nwait until player\nwait 1s\ndeveloper quest Check quest 4\n"
                                            "wait until quest 4 RewardApplied\nquit\n")});
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    ExpectCleanLog(run);
    PlayerLine player;
    ASSERT_TRUE(ReadPlayerLine(run.out, player)) << run.out;
    // The quest grants 30; the daily experience effect on a new player raises what is granted.
    EXPECT_GE(player.experience, 30.0f) << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex("quests: [^\n]* completed \\[[^\n]*4\\]"))) << run.out;
    EXPECT_NE(run.out.find("  statistics: 0 upgrades answered; crafted per workbench 0\n"), std::string::npos)
        << run.out;

    const Output without =
        Play({"--data-dir", Data(), "--script",
              Script("no-panel.txt",
                     std::string(kIntoTheGame) + "play intro\nwait until player\ndeveloper quest Check quest 4\n")});
    EXPECT_NE(without.code, 0);
    EXPECT_NE(without.err.find("there is no quest test panel (it comes with --developer)"), std::string::npos)
        << without.err;
}
