/*
 * Feeds short session scripts to SessionScript::Parse and argument lists to AppHost::ParseOptions,
 * and compares what comes back with the expected values. A good script yields steps in line order,
 * each with a kind and the fields that kind fills: argument, second, item, slot, count, x, y or
 * seconds. A bad line ends the parse with a ScriptError that carries the line number, while a bad
 * command line is reported through the error text beside the options. The tests share no state and
 * work on literals, except the one that reads the default session from the folder named by
 * ISLES_CONTENT_DIR.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "Options.h"
#include "SessionScript.h"
#include "SessionVerbs.h"
#include "engine/io/Files.h"

namespace {

using AppHost::ScriptError;
using AppHost::SessionScript;
using AppHost::SplitScriptWord;
using Kind = AppHost::SessionStep::Kind;

// Also covers blanks before and after an action ("  choose slot 3  ") and a line ended by "\r\n",
// which must not leave a stray "\r" in the last word.
TEST(SessionScript, ReadsEveryActionAndSkipsCommentsAndBlankLines) {
    const auto script = SessionScript::Parse(
        "# a session\n"
        "\n"
        "choose incognito\n"
        "  choose slot 3  \n"
        "accept privacy\r\n"
        "click Canvas/Menu/Play Button\n"
        "wait 2s\n"
        "wait 500ms\n"
        "wait 1.5m\n"
        "wait until scene GameScene\n"
        "press Escape\n"
        "save\n"
        "quit\n",
        "s.txt");
    // Thirteen lines less the comment and the blank one leave eleven steps. The check is an ASSERT
    // because the indexing below would run past the vector if the parse gave fewer.
    ASSERT_EQ(script.steps.size(), 11u);
    EXPECT_EQ(script.steps[0].kind, Kind::ChooseIncognito);
    EXPECT_EQ(script.steps[0].line, 3);
    EXPECT_EQ(script.steps[1].kind, Kind::ChooseSlot);
    // The slot number is kept as typed, counted from 1, and not turned into a zero-based index.
    EXPECT_EQ(script.steps[1].slot, 3);
    EXPECT_EQ(script.steps[2].kind, Kind::AcceptPrivacy);
    EXPECT_EQ(script.steps[3].argument, "Canvas/Menu/Play Button");  // names may hold blanks
    EXPECT_DOUBLE_EQ(script.steps[4].seconds, 2.0);
    // Durations are stored in seconds whatever the unit: 500ms is 500 / 1000 = 0.5.
    EXPECT_DOUBLE_EQ(script.steps[5].seconds, 0.5);
    // The unit "m" means minutes, and fractions are allowed: 1.5 * 60 = 90. It has to be told
    // apart from "ms", used one line earlier in the script.
    EXPECT_DOUBLE_EQ(script.steps[6].seconds, 90.0);
    EXPECT_EQ(script.steps[7].kind, Kind::WaitUntilScene);
    EXPECT_EQ(script.steps[7].argument, "GameScene");
    EXPECT_EQ(script.steps[8].argument, "Escape");
    EXPECT_EQ(script.steps[9].kind, Kind::Save);
    EXPECT_EQ(script.steps[10].kind, Kind::Quit);
    EXPECT_EQ(script.steps[10].line, 13);
}

// Movement, view, hint and canvas actions. The checks below don't follow the script's order, so
// match them by index: 0 is the first line, 7 the last.
TEST(SessionScript, ReadsThePlayersActions) {
    const auto script = SessionScript::Parse(
        "wait until player\nmove 0.5 -1 3s\nmove -1 1 250ms\nlook 90 -12.5\nwait until hint RunButton\nclose hint\n"
        "tab Craft\nclose\n",
        "p.txt");
    ASSERT_EQ(script.steps.size(), 8u);
    EXPECT_EQ(script.steps[6].kind, Kind::Tab);
    EXPECT_EQ(script.steps[6].argument, "Craft");
    // A bare "close" and "close hint" are two different kinds: the first gives ClosePlayerCanvas,
    // the second, step 5, gives CloseHint.
    EXPECT_EQ(script.steps[7].kind, Kind::ClosePlayerCanvas);
    EXPECT_EQ(script.steps[4].kind, Kind::WaitUntilHint);
    EXPECT_EQ(script.steps[4].argument, "RunButton");
    EXPECT_EQ(script.steps[5].kind, Kind::CloseHint);
    EXPECT_EQ(script.steps[0].kind, Kind::WaitUntilPlayer);
    EXPECT_EQ(script.steps[1].kind, Kind::Move);
    // A move puts its two axes in x and y and its duration in seconds. Both ends of the range from
    // -1 to 1 are valid, as the -1 here and the 1 of the next move show.
    EXPECT_FLOAT_EQ(script.steps[1].x, 0.5f);
    EXPECT_FLOAT_EQ(script.steps[1].y, -1.0f);
    EXPECT_DOUBLE_EQ(script.steps[1].seconds, 3.0);
    EXPECT_DOUBLE_EQ(script.steps[2].seconds, 0.25);
    EXPECT_EQ(script.steps[3].kind, Kind::Look);
    // The angles of a look share x and y with the move, but without the limit of 1: 90 and -12.5
    // come through unchanged.
    EXPECT_FLOAT_EQ(script.steps[3].x, 90.0f);
    EXPECT_FLOAT_EQ(script.steps[3].y, -12.5f);
}

// Each row is one faulty line and a piece of the message it must cause. The piece is searched for
// inside the message, so it may be a short opening such as "wait until needs" or the whole text.
TEST(SessionScript, ABadLineIsReportedWithItsNumber) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The rows probe the edges of each action: nothing after the verb, one word too many, a wrong
    // joining word ("on" for "in"), and values just outside a range, such as slot 5, "x0" and
    // "x11" or a zero duration. Names are matched whole and by case: "Escapee" is no key, and the
    // quest state "complete" is refused where "Complete" is read. A new action should get rows
    // here for its own edges.
    const Case cases[] = {
        {"jump high", "unknown action \"jump\""},
        {"click", "click needs the path"},
        {"choose slot 5", "slot number from 1 to 4"},
        {"choose slot one", "slot number from 1 to 4"},
        {"choose everything", "choose needs"},
        {"choose sign-in twice", "choose needs \"incognito\", \"sign-in\" or \"slot N\""},
        {"accept cookies", "accept needs \"privacy\""},
        {"wait", "wait needs a duration"},
        {"wait 2", "wait needs a duration"},
        {"wait -1s", "wait needs a duration"},
        {"wait 0s", "wait needs a duration"},
        {"wait 2 s", "wait needs a duration"},
        {"wait until GameScene", "wait until needs \"scene NAME\""},
        {"wait until player now",
         "wait until needs \"scene NAME\", \"player\", \"crafted\", \"island NAME\", \"islands loaded\", "
         "\"hint NAME\", \"quest ID STATE\", \"chat TEXT\", \"arrived\" or \"rolled\""},
        {"wait until hint", "wait until needs"},
        {"wait until hint Run Button", "wait until needs"},
        {"close hint twice", "close takes nothing or \"hint\""},
        {"play", "play needs \"intro\""},
        {"play outro", "play needs \"intro\""},
        {"buy", "buy needs one shop item name"},
        {"buy Two Words", "buy needs one shop item name"},
        {"close window", "close takes nothing or \"hint\""},
        {"wait until island", "wait until needs"},
        {"wait until island North Cape", "wait until needs"},
        {"wait until islands", "wait until needs"},
        {"advance", "advance needs \"clock\" and a duration"},
        {"advance clock", "advance needs \"clock\" and a duration"},
        {"advance clock 0s", "advance needs \"clock\" and a duration"},
        {"advance time 8h", "advance needs \"clock\" and a duration"},
        {"wait until crafted soon", "wait until needs"},
        {"gather", "gather needs one name"},
        {"gather Fiber Plant", "gather needs one name"},
        {"use", "use needs one name"},
        {"interact", "interact needs a name and at most an option"},
        {"plant Seeds", "plant needs an item and a plot"},
        {"plant Seeds on FarmPlot", "plant needs an item and a plot"},
        {"plant Seeds in Farm Plot", "plant needs an item and a plot"},
        {"equip", "equip needs one name"},
        {"eat", "eat needs one name"},
        {"eat Roasted Corn", "eat needs one name"},
        {"dump", "dump needs one file name"},
        {"craft", "craft needs an item name"},
        {"craft Rope 2", "craft needs an item name and at most a count"},
        {"craft Rope x0", "craft needs an item name and at most a count"},
        {"craft Rope x11", "craft needs an item name and at most a count"},
        {"craft Rope x", "craft needs an item name and at most a count"},
        {"craft Rope x2 now", "craft needs an item name and at most a count"},
        {"take", "take needs \"crafted\""},
        {"shop Consumable", "shop needs \"tab\" and one tab name"},
        {"shop tab Two Words", "shop needs \"tab\" and one tab name"},
        {"rate us maybe", "rate needs \"us\" and yes, no or later"},
        {"open box Two Words", "open needs one HUD menu name"},
        {"take all", "take needs \"crafted\""},
        {"build CaneWall", "build needs an item and a point"},
        {"build CaneWall at 1", "build needs an item and a point"},
        {"build CaneWall on 1 2", "build needs an item and a point"},
        {"build CaneWall at 1 z", "build needs an item and a point"},
        {"build CaneWall at 1 2 turn 1", "build needs an item and a point"},
        {"build CaneWall at 1 2 rotate", "build needs an item and a point"},
        {"build CaneWall at 1 2 rotate -1", "build needs an item and a point"},
        {"build CaneWall at 1 2 rotate 1 more", "build needs an item and a point"},
        {"destroy CaneWall", "destroy needs a part name and a point"},
        {"destroy CaneWall at 1", "destroy needs a part name and a point"},
        {"destroy CaneWall near 1 2", "destroy needs a part name and a point"},
        {"destroy CaneWall at 1 2 3", "destroy needs a part name and a point"},
        {"move 0 1", "move needs X and Y from -1 to 1 and a duration"},
        {"move 0 1.5 2s", "move needs X and Y from -1 to 1 and a duration"},
        {"move left 1 2s", "move needs X and Y from -1 to 1 and a duration"},
        {"move 0 1 0s", "move needs X and Y from -1 to 1 and a duration"},
        {"look 90", "look needs two angles"},
        {"look 90 0 0", "look needs two angles"},
        {"press", "press needs one key name"},
        {"press Left Shift", "press needs one key name"},
        {"press Escapee", "press needs a key of the keyboard"},
        {"press Canvas/Menu", "press needs a key of the keyboard"},
        {"save now", "save takes nothing after it"},
        {"quit 0", "quit takes nothing after it"},
        {"wait until quest", "wait until quest needs a quest id and a state"},
        {"wait until quest one Complete", "wait until quest needs a quest id and a state"},
        {"wait until quest 1", "wait until quest needs a quest id and a state"},
        {"wait until quest 1 Done", "wait until quest needs a quest id and a state"},
        {"wait until quest 1 complete", "wait until quest needs a quest id and a state"},
        {"wait until quest 1 Complete now", "wait until quest needs a quest id and a state"},
        {"take reward", "take needs \"crafted\" or \"reward ID\""},
        {"take reward first", "take needs \"crafted\" or \"reward ID\""},
        {"take reward 1 2", "take needs \"crafted\" or \"reward ID\""},
        {"fish", "fish needs one name"},
        {"fish Fish Spot", "fish needs one name"},
        {"developer quest", "developer needs \"quest\", a command label and a quest id"},
        {"developer quest 4", "developer needs \"quest\", a command label and a quest id"},
        {"developer quest Check quest", "developer needs \"quest\", a command label and a quest id"},
        {"developer craft Check quest 4", "developer needs \"quest\", a command label and a quest id"},
    };
    // The failures in this loop are non-fatal, so one wrong row doesn't hide the rows after it.
    // That is also why the faulty line is streamed into the checks.
    for (const Case& c : cases) {
        try {
            // The faulty line is put third, behind a good action and a comment, and a good line
            // follows it. A parser that numbered steps instead of lines would report 2 here.
            SessionScript::Parse("choose incognito\n# fine so far\n" + std::string(c.line) + "\nquit\n", "bad.txt");
            // Reached when Parse returned without throwing, which means the faulty line was taken
            // as good.
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.Line(), 3) << c.line;
            // rfind with start position 0 can match at the very beginning or not at all, so this
            // is a "starts with" test: the message must open with file name and line number.
            EXPECT_EQ(std::string(e.what()).rfind("bad.txt:3: ", 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Gathering, crafting, building and island actions in one script. The kinds are compared as a list
// first, then the fields that each action fills.
TEST(SessionScript, ReadsTheGameActions) {
    const auto script = SessionScript::Parse(
        "gather Twigs\nuse WorkTable\ncraft Rope\ncraft Plank x3\nwait until crafted\ntake crafted\n"
        "equip BuildingHammer\nbuild CaneFoundation at 4 -2.5\nbuild CaneWall at 5 -2.5 rotate 2\ndump out/run1.txt\n"
        "destroy CaneWall at 5 -2.5\neat Bandage\ninteract WorkTable Take  Back\nwait until island IslandNorth\n"
        "wait until islands loaded\nadvance clock 8h\nadvance clock 1.5d\nopen Inventory\n",
        "g.txt");
    // The array below has eighteen entries as well, and the loop indexes it by the number of
    // steps. When a line is added to the script, this number and the array must grow together, or
    // the loop reads past the array's end.
    ASSERT_EQ(script.steps.size(), 18u);
    const Kind kinds[] = {
        Kind::Gather,       Kind::Use,          Kind::Craft,    Kind::Craft,           Kind::WaitUntilCrafted,
        Kind::TakeCrafted,  Kind::Equip,        Kind::Build,    Kind::Build,           Kind::Dump,
        Kind::Destroy,      Kind::Eat,          Kind::Interact, Kind::WaitUntilIsland, Kind::WaitUntilIslandsLoaded,
        Kind::AdvanceClock, Kind::AdvanceClock, Kind::Open};
    // The index is printed on a mismatch, so a failure names the step that came out as another
    // kind.
    for (std::size_t i = 0; i < script.steps.size(); ++i) EXPECT_EQ(script.steps[i].kind, kinds[i]) << i;
    EXPECT_EQ(script.steps[0].argument, "Twigs");
    EXPECT_EQ(script.steps[1].argument, "WorkTable");
    // "craft Rope" has no count, which is read as 1; "craft Plank x3" gives 3, without the "x".
    EXPECT_EQ(script.steps[2].count, 1);
    EXPECT_EQ(script.steps[3].argument, "Plank");
    EXPECT_EQ(script.steps[3].count, 3);
    EXPECT_EQ(script.steps[6].argument, "BuildingHammer");
    EXPECT_EQ(script.steps[7].argument, "CaneFoundation");
    EXPECT_FLOAT_EQ(script.steps[7].x, 4.0f);
    // The point of a build goes into x and y in the order typed, and negative coordinates are
    // accepted: "at 4 -2.5" gives 4 and -2.5.
    EXPECT_FLOAT_EQ(script.steps[7].y, -2.5f);
    // For a build, count holds the number after "rotate". Without that word it is 0, and "rotate
    // 2" in the next step gives 2.
    EXPECT_EQ(script.steps[7].count, 0);
    EXPECT_EQ(script.steps[8].count, 2);
    // The file name is kept with its folder part, just as written.
    EXPECT_EQ(script.steps[9].argument, "out/run1.txt");
    EXPECT_EQ(script.steps[10].argument, "CaneWall");
    EXPECT_EQ(script.steps[17].argument, "Inventory");
    // A destroy names its part by name and point, in the same fields as a build: argument, x and
    // y.
    EXPECT_FLOAT_EQ(script.steps[10].x, 5.0f);
    EXPECT_FLOAT_EQ(script.steps[10].y, -2.5f);
    EXPECT_EQ(script.steps[11].argument, "Bandage");
    // The name, then the rest of the line as the option, blanks and all.
    EXPECT_EQ(SplitScriptWord(script.steps[12].argument),
              (std::pair<std::string, std::string>{"WorkTable", "Take  Back"}));
    EXPECT_EQ(script.steps[13].argument, "IslandNorth");
    // Clock steps are stored in seconds too: 8 hours are 28800, and the 1.5 days of the next check
    // are 129600.
    EXPECT_DOUBLE_EQ(script.steps[15].seconds, 8 * 3600.0);
    EXPECT_DOUBLE_EQ(script.steps[16].seconds, 1.5 * 86400.0);
}

// The quest actions put the quest's id in count, so "wait until quest 12 RewardApplied" gives
// count 12 and argument "RewardApplied". The word after "take" picks between three kinds: a reward
// with an id, the crafted item and the daily bonus.
TEST(SessionScript, ReadsTheQuestAndFishingActions) {
    const auto script = SessionScript::Parse(
        "wait until quest 1 Complete\nwait until quest 12 RewardApplied\ntake reward 3\ntake crafted\nfish FishSpot\n"
        "take daily bonus\n",
        "q.txt");
    ASSERT_EQ(script.steps.size(), 6u);
    EXPECT_EQ(script.steps[0].kind, Kind::WaitUntilQuest);
    EXPECT_EQ(script.steps[0].count, 1);
    EXPECT_EQ(script.steps[0].argument, "Complete");
    EXPECT_EQ(script.steps[1].count, 12);
    EXPECT_EQ(script.steps[1].argument, "RewardApplied");
    EXPECT_EQ(script.steps[2].kind, Kind::TakeReward);
    // "take reward 3" means the reward with id 3, not three rewards: count is an id here, unlike
    // in a craft step.
    EXPECT_EQ(script.steps[2].count, 3);
    EXPECT_EQ(script.steps[3].kind, Kind::TakeCrafted);
    EXPECT_EQ(script.steps[4].kind, Kind::Fish);
    EXPECT_EQ(script.steps[4].argument, "FishSpot");
    EXPECT_EQ(script.steps[5].kind, Kind::TakeDailyBonus);
}

// The label may hold blanks and even the word "quest", so the id is found from the end of the
// line: in "Check quest 4" the last word is the id and what stands before it is the label.
TEST(SessionScript, ReadsTheDeveloperQuestCommandWithABlankInItsLabel) {
    const auto script = SessionScript::Parse(
        "developer quest Check quest 4\ndeveloper quest  Put quest to active and complete it  12\n", "d.txt");
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[0].kind, Kind::DeveloperQuest);
    EXPECT_EQ(script.steps[0].argument, "Check quest");
    EXPECT_EQ(script.steps[0].count, 4);
    // The script has two blanks on each side of this label. They are dropped at its ends, while
    // the blanks between its words stay.
    EXPECT_EQ(script.steps[1].argument, "Put quest to active and complete it");
    EXPECT_EQ(script.steps[1].count, 12);
}

// The screen actions: paths with blanks, split at " onto " and " = ".
TEST(SessionScript, ReadsTheScreenActions) {
    // One good line with what it must become. An empty second means the action has no second part,
    // or, for an expected text, that the text is empty.
    struct Case {
        const char* line;
        Kind kind;
        const char* argument;
        const char* second;
    };
    // The paths hold blanks, so each action needs its own way to find where the path ends. A hold,
    // toggle or slide takes the last word as its value, a drag splits at " onto ", and a typed
    // text splits at the first " = ", which leaves "Ann = Bo" whole. A trailing number stays in
    // the path where no value is due, as in "Canvas/Slot 3". "dump screens FILE" must be told
    // apart from "dump FILE".
    const Case cases[] = {
        {"capture shots/hud.png", Kind::Capture, "shots/hud.png", ""},
        {"dump screens screens.txt", Kind::DumpScreens, "screens.txt", ""},
        {"dump run.txt", Kind::Dump, "run.txt", ""},
        {"double click Canvas/Slot 3", Kind::DoubleClick, "Canvas/Slot 3", ""},
        {"hold Canvas/Big Button 1.5s", Kind::Hold, "Canvas/Big Button", ""},
        {"drag Canvas/Slot 1 onto Canvas/Slot 2", Kind::Drag, "Canvas/Slot 1", "Canvas/Slot 2"},
        {"toggle Canvas/Sound on", Kind::Toggle, "Canvas/Sound", ""},
        {"slide Canvas/Volume 0.25", Kind::Slide, "Canvas/Volume", ""},
        {"type Canvas/Name Field = Ann = Bo", Kind::Type, "Canvas/Name Field", "Ann = Bo"},
        {"expect HudCanvas/Level/Text = 3 LVL", Kind::ExpectText, "HudCanvas/Level/Text", "3 LVL"},
        {"expect HudCanvas/Empty =", Kind::ExpectText, "HudCanvas/Empty", ""},
        {"expect HudCanvas/Menu Panel shown", Kind::ExpectShown, "HudCanvas/Menu Panel", ""},
        {"expect HudCanvas/Menu hidden", Kind::ExpectHidden, "HudCanvas/Menu", ""},
    };
    for (const Case& c : cases) {
        // Adds the script line to the report of any check that fails in this round, which the
        // checks themselves don't print.
        SCOPED_TRACE(c.line);
        // The line is passed without a line end, so this also shows that the last line of a script
        // needs none.
        const auto script = SessionScript::Parse(c.line, "s.txt");
        ASSERT_EQ(script.steps.size(), 1u);
        EXPECT_EQ(script.steps[0].kind, c.kind);
        EXPECT_EQ(script.steps[0].argument, c.argument);
        EXPECT_EQ(script.steps[0].second, c.second);
    }
    // The table has no column for numbers, so the value that each of these actions takes off the
    // end of its line is checked here: seconds for a hold, count for a toggle (0 is off) and x for
    // a slide.
    EXPECT_DOUBLE_EQ(SessionScript::Parse("hold A 1.5s", "s.txt").steps[0].seconds, 1.5);
    EXPECT_EQ(SessionScript::Parse("toggle A off", "s.txt").steps[0].count, 0);
    EXPECT_FLOAT_EQ(SessionScript::Parse("slide A 0.25", "s.txt").steps[0].x, 0.25f);
    // Each line lacks a part or has one that can't be read, such as "maybe" for on or off, or
    // "loud" for a number. Just the type of the exception is checked here, not its message.
    for (const char* bad : {"capture", "capture a b", "double Canvas/A", "hold Canvas/A", "drag Canvas/A",
                            "toggle Canvas/A maybe", "slide Canvas/A loud", "type Canvas/A", "expect Canvas/A"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(SessionScript::Parse(bad, "s.txt"), ScriptError);
    }
}

// Files as other editors and tools write them: a byte-order mark, old Mac line ends, stray bytes.
TEST(SessionScript, ReadsWhatIsPlantedWhere) {
    const auto script = SessionScript::Parse("plant Seeds in FarmPlot\n", "p.txt");
    ASSERT_EQ(script.steps.size(), 1u);
    EXPECT_EQ(script.steps[0].kind, Kind::Plant);
    EXPECT_EQ(script.steps[0].item, "Seeds");
    EXPECT_EQ(script.steps[0].argument, "FarmPlot");
}

TEST(SessionScript, ReadsTheLineEndsAndMarksOfOtherEditors) {
    // The mark stands in a literal of its own because a hex escape takes in all hex digits that
    // follow: joined to the next literal, the "c" of "choose" would become part of "\xBF".
    const auto script = SessionScript::Parse(
        "\xEF\xBB\xBF"
        "choose incognito\rwait 1s\r\r\nsave\nquit",
        "mac.txt");
    ASSERT_EQ(script.steps.size(), 4u);
    EXPECT_EQ(script.steps[0].kind, Kind::ChooseIncognito);
    EXPECT_EQ(SessionScript::Parse("choose sign-in\n", "s.txt").steps.at(0).kind, Kind::ChooseSignIn);
    EXPECT_EQ(script.steps[1].line, 2);
    EXPECT_EQ(script.steps[2].line, 4);  // "\r" then "\r\n": an empty line 3 between
    EXPECT_EQ(script.steps[3].kind, Kind::Quit);

    try {
        const char text[] = "wait 1s\nwa\0it\x01 2s\n";
        // The length is passed because a string built from the pointer alone would stop at the NUL
        // and lose the rest. The 1 taken off is the terminator the compiler adds to the array.
        SessionScript::Parse(std::string(text, sizeof text - 1), "nul.txt");
        ADD_FAILURE() << "a NUL byte was accepted";
    } catch (const ScriptError& e) {
        // The whole message is compared: the two odd bytes must show as readable "\x00" and
        // "\x01", both in the quoted word and in the copy of the line at the end. The list of
        // known actions is part of it, so an action added to the parser or moved in its list has
        // to be changed here as well.
        EXPECT_EQ(
            std::string(e.what()),
            "nul.txt:2: unknown action \"wa\\x00it\\x01\"; known: click, choose, accept, wait, move, look, press, "
            "save, quit, gather, use, craft, take, equip, eat, build, destroy, dump, interact, advance, open, plant, "
            "close, capture, double, hold, drag, toggle, slide, type, expect, sleep, read, board, select, fish, sail, "
            "restore, skip, developer, attack, watch, play, chat, friend, buy, tab, tame, summon, split, start, shop, "
            "rate "
            "(\"wa\\x00it\\x01 "
            "2s\")");
    }
}

// "open box NAME" and "open NAME" start with the same verb, yet give different kinds: the word
// "box" followed by a single name makes it OpenBox, with the crate's name alone as argument.
TEST(SessionScript, ReadsTheShopScreenAndRateUsVerbs) {
    const auto script =
        SessionScript::Parse("shop tab Consumable\nopen box BronzeFoodCrate\nopen Shop\nrate us later\n", "s.txt");
    ASSERT_EQ(script.steps.size(), 4u);
    EXPECT_EQ(script.steps[0].kind, Kind::ShopTab);
    EXPECT_EQ(script.steps[0].argument, "Consumable");
    EXPECT_EQ(script.steps[1].kind, Kind::OpenBox);
    EXPECT_EQ(script.steps[1].argument, "BronzeFoodCrate");
    EXPECT_EQ(script.steps[2].kind, Kind::Open);
    EXPECT_EQ(script.steps[3].kind, Kind::RateUs);
    EXPECT_EQ(script.steps[3].argument, "later");
}

// Both verbs need exactly the word "cloud": a missing word, a longer one such as "clouds" or
// anything after it is refused. The two share the end of their message, so one search covers both.
TEST(SessionScript, ReadsTheAnswersToTheCloudOffer) {
    const auto script = SessionScript::Parse("restore cloud\nskip cloud\n", "cloud.txt");
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[0].kind, Kind::RestoreCloud);
    EXPECT_EQ(script.steps[1].kind, Kind::SkipCloud);
    for (const char* line : {"restore", "restore clouds", "skip", "skip cloud now"}) {
        try {
            SessionScript::Parse(std::string(line) + "\n", "bad.txt");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find("needs \"cloud\""), std::string::npos) << e.what();
        }
    }
}

// Guards the session file that ships with the content: it must be readable within
// SessionScript::MaxBytes, parse without an error and finish with a quit. A change to the script
// language that breaks this file shows up here.
TEST(SessionScript, TheDefaultSessionInThePackagedContentParses) {
    const std::string path = std::string(std::getenv("ISLES_CONTENT_DIR")) + "/" + AppHost::DefaultSessionFile;
    std::string error;
    const auto text = Engine::Files::ReadAllText(path, SessionScript::MaxBytes, &error);
    // Stops the test when the file can't be read, since the result is dereferenced in the next
    // statement. The path and the reader's own error go into the report.
    ASSERT_TRUE(text) << path << ": " << error;
    const auto script = SessionScript::Parse(*text, path);
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(script.steps.empty());
    EXPECT_EQ(script.steps.back().kind, Kind::Quit);
}

// Mixes the two ways to give a value, "--name value" and "--name=value", and ends with the
// defaults and the units of the clock offset.
TEST(Options, ReadsTheCommandLine) {
    const auto parsed = AppHost::ParseOptions({"--data-dir",   "/tmp/d",        "--content-dir=/tmp/c",
                                               "--script",     "s.txt",         "--seed",
                                               "-7",           "--log-level",   "INFO",
                                               "--time-limit", "60.5",          "--realtime",
                                               "--device",     "memory=1024",   "--device=graphics-type=OpenGLES2",
                                               "--account",    "Ana Maria",     "--ads",
                                               "sdk:never",    "--chat-server", "127.0.0.1:40123"});
    // An ASSERT, so a refused command line ends the test with the parser's message instead of a
    // row of wrong fields.
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.dataDir, "/tmp/d");
    EXPECT_EQ(parsed.options.contentDir, "/tmp/c");
    EXPECT_EQ(parsed.options.scriptFile, "s.txt");
    // A value may start with a dash: after "--seed" the next argument is taken as its value, so
    // "-7" isn't read as an option.
    EXPECT_EQ(parsed.options.seed, -7);
    EXPECT_EQ(parsed.options.logLevel, Engine::LogLevel::Info);
    EXPECT_DOUBLE_EQ(parsed.options.timeLimitSeconds, 60.5);
    EXPECT_TRUE(parsed.options.realtime);
    // A repeated "--device" adds to the list in the order given. In
    // "--device=graphics-type=OpenGLES2" just the first "=" ends the option's name; the second
    // belongs to the value.
    EXPECT_EQ(parsed.options.device, (std::vector<std::string>{"memory=1024", "graphics-type=OpenGLES2"}));
    EXPECT_EQ(parsed.options.account, "Ana Maria");
    EXPECT_EQ(parsed.options.ads, "sdk:never");
    EXPECT_EQ(parsed.options.chatServer, "127.0.0.1:40123");
    // With no arguments the parse succeeds and the defaults stand: "dummy" here and "complete" for
    // the store's answer further down.
    EXPECT_EQ(AppHost::ParseOptions({}).options.ads, "dummy");
    EXPECT_EQ(AppHost::ParseOptions({"--store-answer", "PaymentDeclined"}).options.storeAnswer, "PaymentDeclined");
    EXPECT_EQ(AppHost::ParseOptions({}).options.storeAnswer, "complete");
    // The offset is turned into seconds: 25 * 3600 = 90000. It may be negative, unlike a wait in a
    // script: -48 hours give -172800.
    EXPECT_DOUBLE_EQ(AppHost::ParseOptions({"--clock-offset", "25h"}).options.clockOffsetSeconds, 90000.0);
    EXPECT_DOUBLE_EQ(AppHost::ParseOptions({"--clock-offset=-48h"}).options.clockOffsetSeconds, -172800.0);
    EXPECT_DOUBLE_EQ(AppHost::ParseOptions({"--clock-offset", "90m"}).options.clockOffsetSeconds, 5400.0);
}

// Each row must leave some text in error; the wording is not checked. The rows cover an unknown
// option, a missing or empty value, a value out of range or of the wrong form, a stray word, and
// two options that can't go together.
TEST(Options, RefusesWhatItDoesNotUnderstand) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames", "3"},
        {"--seed"},
        {"--seed", "x"},
        {"--log-level", "loud"},
        {"--time-limit", "0"},
        {"--time-limit", "0.01"},  // below one frame
        {"--time-limit", "nan"},
        {"--script"},
        {"--data-dir="},
        {"--device"},
        {"--device", "memory"},
        {"--device", "memory=much"},
        {"--account"},
        {"--account="},
        {"--account", std::string(65, 'a')},
        {"--account", "A\tna"},
        {"--ads"},
        {"--ads", "sdk"},
        {"--ads", "sdk:sometimes"},
        {"--chat-server"},
        {"--chat-server", "10.0.0.1:40123"},  // loopback only
        {"--chat-server", "127.0.0.1"},
        {"--chat-server", "127.0.0.1:0"},
        {"play"},
        {"--store-answer"},
        {"--store-answer", "usercancelled"},  // the reason's name exactly
        {"--store-answer", "never"},
        {"--clock-offset"},
        {"--clock-offset", "25"},  // a unit is needed
        {"--clock-offset", "25y"},
        {"--clock-offset", "1000000d"},
        {"--clock-offset", "1h", "--realtime"},  // the real clock cannot be shifted
    };
    // The report shows args[0] alone, so for an option with several rows it doesn't say which one
    // was accepted. A row must hold at least one argument for this to be valid.
    for (const auto& args : bad) EXPECT_NE(AppHost::ParseOptions(args).error, "") << args[0];
}

// Chat text is the rest of the line, taken with its commas, colons and blanks and, in the first
// line, a leading backslash. The spelling in the awaited text is part of the test data and must
// match in the script and in the check. A friend is a single name, so "friend Bob Ann" is refused.
TEST(SessionScript, ReadsTheChatActionsWithTheirTextAsTyped) {
    const auto script = SessionScript::Parse(
        "chat \\msg Bob psst, now\nwait until chat Users in the chanel : 2\nfriend Bob\n", "chat.txt");
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[0].kind, Kind::Chat);
    EXPECT_EQ(script.steps[0].argument, "\\msg Bob psst, now");
    EXPECT_EQ(script.steps[1].kind, Kind::WaitUntilChat);
    EXPECT_EQ(script.steps[1].argument, "Users in the chanel : 2");
    EXPECT_EQ(script.steps[2].kind, Kind::Friend);
    EXPECT_EQ(script.steps[2].argument, "Bob");
    for (const char* line : {"chat", "wait until chat", "friend", "friend Bob Ann"}) {
        try {
            SessionScript::Parse(std::string(line) + "\n", "chat.txt");
            // A line that is refused jumps over this to the empty handler, so the throw itself is
            // the pass.
            ADD_FAILURE() << line << " was accepted";
        } catch (const ScriptError&) {
        }
    }
}

// The "in" of "sleep in StrawBed" is required but not stored: argument holds the name alone. The
// refused lines leave out the "in", leave out the name, or give two words where one is due.
TEST(SessionScript, ReadsSleepingAndReading) {
    const auto script = SessionScript::Parse("sleep in StrawBed\nread WoodenSign\n", "rest.txt");
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[0].kind, Kind::Sleep);
    EXPECT_EQ(script.steps[0].argument, "StrawBed");
    EXPECT_EQ(script.steps[1].kind, Kind::Read);
    EXPECT_EQ(script.steps[1].argument, "WoodenSign");
    for (const char* line : {"sleep StrawBed", "sleep in", "sleep in Straw Bed", "read"}) {
        try {
            SessionScript::Parse(std::string(line) + "\n", "bad.txt");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("bad.txt:1: ", 0), 0u) << e.what();
        }
    }
}

// The place goes into argument and the optional way of sailing into item, which stays empty when
// the line ends after the place.
TEST(SessionScript, ReadsSailingAndWaitingForTheArrival) {
    const auto script =
        SessionScript::Parse("sail to IslandEast\nsail to IslandSouth drift\nwait until arrived\n", "sail.txt");
    ASSERT_EQ(script.steps.size(), 3u);
    EXPECT_EQ(script.steps[0].kind, Kind::SailTo);
    EXPECT_EQ(script.steps[0].argument, "IslandEast");
    EXPECT_EQ(script.steps[0].item, "");
    EXPECT_EQ(script.steps[1].kind, Kind::SailTo);
    EXPECT_EQ(script.steps[1].argument, "IslandSouth");
    EXPECT_EQ(script.steps[1].item, "drift");
    EXPECT_EQ(script.steps[2].kind, Kind::WaitUntilArrived);
    // "drift" is the one extra word these lines may carry: "paddle" is refused, and so is "Island
    // East", whose second word would stand where "drift" belongs. The last row belongs to the wait
    // action and therefore gets that action's message.
    const std::pair<const char*, const char*> bad[] = {
        {"sail", "sail needs \"to\""},
        {"sail IslandEast", "sail needs \"to\""},
        {"sail to", "sail needs \"to\""},
        {"sail to Island East", "sail needs \"to\""},
        {"sail to IslandEast paddle", "sail needs \"to\""},
        {"sail to IslandEast drift now", "sail needs \"to\""},
        {"wait until arrived now", "wait until needs"},
    };
    for (const auto& [line, message] : bad) {
        try {
            SessionScript::Parse(std::string(line) + "\n", "bad.txt");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("bad.txt:1: ", 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

// For the map, "on map" must stand word for word before the name and isn't kept. The refused lines
// drop or change one piece at a time, down to "in map" for "on map".
TEST(SessionScript, ReadsBoardingAndSelectingOnTheMap) {
    const auto script = SessionScript::Parse("board Raft\nselect on map IslandNorth\n", "boat.txt");
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[0].kind, Kind::Board);
    EXPECT_EQ(script.steps[0].argument, "Raft");
    EXPECT_EQ(script.steps[1].kind, Kind::SelectOnMap);
    EXPECT_EQ(script.steps[1].argument, "IslandNorth");
    for (const char* line : {"board", "board Two Rafts", "select IslandNorth", "select on IslandNorth", "select on map",
                             "select on map Island North", "select in map IslandNorth"}) {
        try {
            SessionScript::Parse(std::string(line) + "\n", "bad.txt");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("bad.txt:1: ", 0), 0u) << e.what();
        }
    }
}

// The argument is the name after "ad", with its underscore and capitals kept. All refused lines,
// including the one with "video" for "ad", must give the same hint.
TEST(SessionScript, ReadsWatchingAnAd) {
    const auto script = SessionScript::Parse("watch ad Android_Rewarded\n", "ads.txt");
    ASSERT_EQ(script.steps.size(), 1u);
    EXPECT_EQ(script.steps[0].kind, Kind::WatchAd);
    EXPECT_EQ(script.steps[0].argument, "Android_Rewarded");
    for (const char* line : {"watch", "watch ad", "watch Android_Rewarded", "watch ad Two Words", "watch video X"}) {
        try {
            SessionScript::Parse(std::string(line) + "\n", "bad.txt");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find("watch needs \"ad\""), std::string::npos) << e.what();
        }
    }
}

// "rolled" takes nothing after it, and the shorter "roll" isn't accepted in its place.
TEST(SessionScript, ReadsWaitingForTheRoll) {
    const auto script = SessionScript::Parse("wait until rolled\n", "roll.txt");
    ASSERT_EQ(script.steps.size(), 1u);
    EXPECT_EQ(script.steps[0].kind, Kind::WaitUntilRolled);
    for (const char* line : {"wait until rolled twice", "wait until roll"}) {
        try {
            SessionScript::Parse(std::string(line) + "\n", "bad.txt");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const ScriptError& e) {
            // This is the tail of the list of things a script can wait for, which the table of bad
            // lines above spells out in full. Another entry at the end of that list changes both
            // places.
            EXPECT_NE(std::string(e.what()).find("\"arrived\" or \"rolled\""), std::string::npos) << e.what();
        }
    }
}

}  // namespace
