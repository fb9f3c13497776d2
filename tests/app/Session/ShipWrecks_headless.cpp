// The built game on one data folder, twice with one seed: the first run boards the raft (the map shows
// the active wrecks' pointers with their countdowns), saves and quits; the second finds the saved
// wrecks again, once, selects one, then lets the event run out and shows the map again.
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShipWreckSceneContent.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"
#include "support/SlotStore.h"

namespace {

using Output = Testing::GameProcess::Output;
using Content::Scenes::ShipWreckSceneContent;

// Both runs use this same opening, one command per line. The last line ends with a newline too, so
// a test can append its own commands straight after it.
constexpr const char* kIntoTheGame =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
    "play intro\nwait until player\n";

// Pairs each generator's name in the log and summary with the slot key of its saved wrecks: the
// generator's id followed by WRECK, so an id of 7 would give "7WRECK".
const std::map<std::string, std::string> kKeys = {
    {"WreckSpotWest", std::to_string(ShipWreckSceneContent::WestId) + "WRECK"},
    {"WreckSpotEast", std::to_string(ShipWreckSceneContent::EastId) + "WRECK"}};

class ShipWrecks : public ::testing::Test {
protected:
    // Both runs share this folder, which is how the second one finds what the first one saved.
    std::string Data() const { return (temp.Path() / "data").string(); }
    Output Play(const std::string& name, const std::string& text) {
        const std::string file = (temp.Path() / name).string();
        // The unnamed stream closes at the end of this statement, so the script is fully on disk
        // before the game starts and reads it.
        std::ofstream(file) << text;
        // The generator, session and manager messages checked below are read from the run's log,
        // hence the info level.
        return game.Run({"--data-dir", Data(), "--seed", "3", "--script", file, "--log-level", "info"});
    }
    std::string Key(const std::string& key) const { return Testing::SlotKey(Data() + "/1VirerovOvozOzorizuz.db", key); }
    std::string DevicePrefs() const {
        std::ifstream in(Data() + "/device-prefs.json");
        // Reads the whole file as it stands; a missing file gives an empty string, and the
        // searches for a present key then fail with that empty text printed.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The active generators of the summary's wrecks line and how many wrecks each shows.
    static std::map<std::string, int> Active(const std::string& out) {
        std::map<std::string, int> active;
        std::smatch line;
        // Without a wrecks line the map stays empty, which the test rejects before it relies on
        // any entry.
        if (!std::regex_search(out, line, std::regex("  wrecks: ([^\\n]*)\\n"))) return active;
        const std::string text = line[1];
        // Only a countdown below one hour matches. "WreckSpotEast active (FIRST_WRECK, 00:41:07
        // left, 3 placed)" becomes the entry WreckSpotEast with 3, while a spot in any other state
        // is left out.
        const std::regex entry(
            "(WreckSpot[A-Za-z]+) active \\((FIRST_WRECK|GAME_DELAYED_WRECK|OFFLINE_DELAYED_WRECK), "
            "00:[0-5][0-9]:[0-5][0-9] left, ([0-9]+) placed\\)");
        // The iterator refers to the text and the expression without copying them, so both must be
        // named variables that outlive the loop.
        for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it)
            active[(*it)[1]] = std::stoi((*it)[3]);
        return active;
    }
    // Counts the saved wrecks by their "_path" fields, without parsing the JSON. An empty value
    // counts as 0.
    static int Records(const std::string& json) {
        int n = 0;
        for (auto at = json.find("\"_path\""); at != std::string::npos; at = json.find("\"_path\"", at + 1)) ++n;
        return n;
    }
    static void ExpectClean(const Output& run) {
        EXPECT_EQ(run.code, 0) << run.out << run.err;
        EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("[exception]"), std::string::npos) << run.err;
    }

    // Must stay declared before the game, whose initializer already uses the temporary folder;
    // members are built in declaration order.
    Testing::TempDir temp;
    Testing::GameProcess game{ISLES_EXECUTABLE, temp.Str()};
};

TEST_F(ShipWrecks, SavedWrecksComeBackOnceAndAnEndedEventTakesThemAway) {
    const Output first = Play("first.txt", std::string(kIntoTheGame) + "board Raft\nwait 1s\nsave\nquit\n");
    ExpectClean(first);
    const std::map<std::string, int> active = Active(first.out);
    // Stops the test here when nothing is active, because the second script selects the first
    // entry of this map.
    ASSERT_FALSE(active.empty()) << first.out;
    EXPECT_NE(first.out.find("GAME_DELAYED_WRECK active\n"), std::string::npos) << first.out;
    // The islands' pointers and one per active wreck, each with its countdown (the summary's).
    EXPECT_NE(first.out.find("  map: shown, 4 islands, " + std::to_string(4 + active.size()) + " pointers"),
              std::string::npos)
        << first.out;
    // Summary, slot and log must agree for each spot: an inactive one has nothing stored under its
    // key, and an active one has as many records as the summary and the "placed" message say.
    for (const auto& [spot, key] : kKeys) {
        SCOPED_TRACE(spot);
        auto it = active.find(spot);
        if (it == active.end()) {
            EXPECT_EQ(Key(key), "");
            continue;
        }
        EXPECT_EQ(Records(Key(key)), it->second) << Key(key);
        EXPECT_NE(first.err.find("[ShipWreckGenerator] " + spot + " placed " + std::to_string(it->second) + " wrecks"),
                  std::string::npos);
    }
    const std::string prefs = DevicePrefs();
    // The closing quote is part of the search; without it the longer key ending in _END would
    // match as well.
    EXPECT_NE(prefs.find("\"GAME_DELAYED_WRECK\""), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("\"GAME_DELAYED_WRECK_END\""), std::string::npos) << prefs;
    // The values are copied now because the second run empties these keys in the same database,
    // and its "restored" counts are compared with what the first run left.
    std::map<std::string, std::string> saved;
    for (const auto& [spot, key] : kKeys) saved[spot] = Key(key);

    const std::string selected = active.begin()->first;
    // The countdowns seen in the first run were under an hour, so moving the clock on by 62
    // minutes outlasts them. The map is closed before the raft is boarded a second time, and the
    // last save then writes the slot without wrecks.
    const Output second =
        Play("second.txt", std::string(kIntoTheGame) + "board Raft\nwait 1s\nselect on map " + selected +
                               "\nexpect MapOnScreenInput/InfoPanel/Name = Ship Wreck\n" + "save\nadvance clock 62m\n" +
                               "click GameCanvas/GameScreens/GlobalMapScreen/Panel/BackButton\n" +
                               "wait 1s\nboard Raft\nwait 1s\nsave\nquit\n");
    ExpectClean(second);
    // Each generator picked again shows its saved set and nothing besides; a generator picked anew
    // places a fresh one; none does both.
    for (const auto& [spot, key] : kKeys) {
        SCOPED_TRACE(spot);
        const bool restored = second.err.find("[ShipWreckGenerator] " + spot + " restored") != std::string::npos;
        const bool placed = second.err.find("[ShipWreckGenerator] " + spot + " placed") != std::string::npos;
        // Restoring and placing in one run would put a second set of wrecks on top of the saved
        // one.
        EXPECT_FALSE(restored && placed) << second.err;
        // A spot need not be restored, but if it is, the message must name the saved count and the
        // key: three saved records require "restored 3 wrecks from" and that spot's key.
        if (restored) {
            EXPECT_NE(second.err.find("[ShipWreckGenerator] " + spot + " restored " +
                                      std::to_string(Records(saved[spot])) + " wrecks from " + key),
                      std::string::npos)
                << second.err;
        }
        // The event ended: no wreck is kept for the next run.
        EXPECT_EQ(Key(key), "");
    }
    EXPECT_NE(second.err.find("[Session] Selected on the map: " + selected), std::string::npos) << second.err;
    // The message joins the flag and the event's name without a space, and the searched text has
    // to do the same.
    EXPECT_NE(second.err.find("[WreckManager] SetActive falseGAME_DELAYED_WRECK"), std::string::npos);
    EXPECT_NE(second.out.find("  wrecks: none active; FIRST_WRECK ended, OFFLINE_DELAYED_WRECK waits, "
                              "GAME_DELAYED_WRECK ended\n"),
              std::string::npos)
        << second.out;
    // Once the event is over its own key is gone from the device preferences, while the _END key
    // stays.
    const std::string after = DevicePrefs();
    EXPECT_EQ(after.find("\"GAME_DELAYED_WRECK\""), std::string::npos) << after;
    EXPECT_NE(after.find("\"GAME_DELAYED_WRECK_END\""), std::string::npos) << after;
}

}  // namespace
