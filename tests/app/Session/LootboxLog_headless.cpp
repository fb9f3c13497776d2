// The item log and the lootbox roulette played twice on one data folder: two wood pickups merge into
// one log line (its ink and the wood's icon), two food boxes come in through the developer tool, one is
// opened on the roulette (the strip drawn inside its window only), rolled and taken into the
// inventory. The slot then holds the box left and the won item in the inventory and nothing of the
// roll in the inbox; the second run loads the same stacks.
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenRun.h"

namespace {

using Testing::Picture;
using Testing::ScreenLine;

constexpr int kFoodBox = 19000001;
const std::vector<int> kFoodBoxResults = {10000001, 10000004, 10000006, 14000005, 14000001};
constexpr const char* kIntoTheGame =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
    "play intro\nwait until player\n";
const std::string kPack = "GameCanvas/GameScreens/ShopCanvas/ShopPanels/OpenPack/";
const std::string kLog = "GameCanvas/GameScreens/HudCanvas/ItemLog/LogLine/";
const std::string kAdmin = "AdminCanvas/Tools/Inventory/";

class LootboxLogRun : public Testing::ScreenRun {
protected:
    Output Run(const std::string& name, const std::string& script) {
        return PlayOnScreen(name, script, {"--developer"});
    }
    // Units of each item per storage handler ("0" the inventory, "2" the inbox) in the slot database.
    std::map<std::string, std::map<int, int>> Stored() {
        std::map<std::string, std::map<int, int>> out;
        const std::string path = Data() + "/1VirerovOvozOzorizuz.db";
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "select ComplexId, Id, Count from ItemRecord", -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW) {
                    const std::string complex = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                    out[complex.substr(0, complex.find('_'))][sqlite3_column_int(st, 1)] += sqlite3_column_int(st, 2);
                }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return out;
    }
};

TEST_F(LootboxLogRun, ABoxRolledOnScreenAndTheLogOfThePickups) {
    std::string script = kIntoTheGame;
    script += "gather Driftwood\ngather Driftwood\n";
    script += "capture " + File("log.png") + "\ndump screens " + File("log.txt") + "\n";
    script += "type " + kAdmin + "Name = SmallFoodBox\ntype " + kAdmin + "Count = 2\nclick " + kAdmin + "Add\n";
    script += "open Inventory\nuse item SmallFoodBox\nexpect " + kPack + "Count = x2\n";
    script += "click " + kPack + "Card/Open\n";
    script += "capture " + File("rolling.png") + "\ndump screens " + File("rolling.txt") + "\n";
    script += "expect " + kPack + "Count = x2\nwait until rolled\n";
    script += "capture " + File("won.png") + "\ndump screens " + File("won.txt") + "\n";
    script += "click " + kPack + "Card/Inventory\nexpect " + kPack + "Count = x1\nsave\nquit\n";
    const auto first = Run("s1.txt", script);
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    ExpectCleanLog(first);
    const std::string roulette = Line(first.out, "roulette: ");
    EXPECT_EQ(roulette.rfind("roulette: SmallFoodBox x1 left, Default, won ", 0), 0u) << first.out;
    EXPECT_EQ(Line(first.out, "item log: ").rfind("item log: ", 0), 0u) << first.out;

    {
        // One merged wood line: its text inked, the wood's placeholder icon in its hue.
        Picture picture{Testing::ReadPng(File("log.png"))};
        ASSERT_TRUE(picture.png);
        const auto lines = Testing::ReadScreenDump(File("log.txt"));
        const ScreenLine* text = Find(lines, kLog + "Text", "text");
        const ScreenLine* icon = Find(lines, kLog + "Icon", "image");
        ASSERT_TRUE(text && icon);
        EXPECT_EQ(text->what.rfind("Wood x", 0), 0u) << text->what;
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const ScreenLine& l) { return l.path == text->path; }),
                  1);
        EXPECT_TRUE(picture.Inked(*text));
        EXPECT_EQ(icon->what, "placeholder Wood");
        EXPECT_TRUE(picture.Shows(icon->x + icon->w / 4, icon->y + icon->h / 4,
                                  Engine::CanvasRasterizer::PlaceholderColor("Wood")));
    }
    {
        // While rolling: the slots' icons show inside the strip's 600-pixel window, never beside it.
        Picture picture{Testing::ReadPng(File("rolling.png"))};
        ASSERT_TRUE(picture.png);
        const auto lines = Testing::ReadScreenDump(File("rolling.txt"));
        const ScreenLine* dot = Find(lines, kPack + "Strip/TargetDot", "image");
        ASSERT_TRUE(dot);
        const int centre = dot->x + dot->w / 2, left = centre - 300, right = centre + 300;
        // Whether a graphic drawn after line `index` covers the point.
        auto covered = [&](std::size_t index, int x, int y) {
            for (std::size_t i = index + 1; i < lines.size(); ++i)
                if (lines[i].a > 0.01f && !(lines[i].kind == "text" && lines[i].what.empty()) && x >= lines[i].x &&
                    x < lines[i].x + lines[i].w && y >= lines[i].y && y < lines[i].y + lines[i].h)
                    return true;
            return false;
        };
        int inside = 0, crossing = 0;
        std::vector<Engine::Color> hues;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const ScreenLine& l = lines[i];
            if (l.path != kPack + "Strip/Root/PackSlot" || l.kind != "image") continue;
            const auto name = l.what.substr(l.what.find(' ') + 1);
            hues.push_back(Engine::CanvasRasterizer::PlaceholderColor(name));
            if ((l.x < left && l.x + l.w > left) || (l.x < right && l.x + l.w > right)) ++crossing;
            for (int x : {l.x + l.w / 4, l.x + 3 * l.w / 4}) {
                const int y = l.y + l.h / 2;
                if (x <= left || x >= right || std::abs(x - centre) < 6 || covered(i, x, y)) continue;
                EXPECT_TRUE(picture.Shows(x, y, hues.back())) << name << " at " << x;
                ++inside;
            }
        }
        EXPECT_GT(inside, 3);
        EXPECT_GT(crossing, 0) << "no slot crosses the window's edge";
        for (int y = dot->y + 5; y < dot->y + dot->h - 5; y += 10)
            for (int x : {left - 3, right + 3})
                for (const auto& hue : hues) EXPECT_FALSE(picture.Shows(x, y, hue, 3)) << "drawn outside at " << x;
        EXPECT_EQ(Find(lines, kPack + "Card/Open", "image"), nullptr);
    }
    {
        // Finished: the won item's name on the card, the inventory button shown and usable.
        Picture picture{Testing::ReadPng(File("won.png"))};
        ASSERT_TRUE(picture.png);
        const auto lines = Testing::ReadScreenDump(File("won.txt"));
        const ScreenLine* label = Find(lines, kPack + "Card/Inventory/Text", "text");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->what, "Inventory");
        EXPECT_TRUE(picture.Inked(*label));
        EXPECT_NE(Read("won.txt").find(kPack + "Card/Inventory | button | interactable\n"), std::string::npos);
        const ScreenLine* name = Find(lines, kPack + "Card/Name", "text");
        ASSERT_TRUE(name);
        std::string shown = name->what;  // the item name with a blank before each capital
        std::erase(shown, ' ');
        EXPECT_NE(roulette.find("won " + shown + " x"), std::string::npos) << name->what << " / " << roulette;
    }

    // The slot: the box left and one unit of a food result in the inventory, nothing of it in the inbox.
    const auto stored = Stored();
    auto units = [&](const char* handler, int id) {
        const auto h = stored.find(handler);
        if (h == stored.end()) return 0;
        const auto found = h->second.find(id);
        return found == h->second.end() ? 0 : found->second;
    };
    EXPECT_EQ(units("0", kFoodBox), 1);
    int won = 0;
    for (int id : kFoodBoxResults) won += units("0", id) - (id == 10000001 ? 3 : 0);  // 3 berries from the intro
    EXPECT_EQ(won, 1);
    for (int id : kFoodBoxResults) EXPECT_EQ(units("2", id), 0) << id;
    EXPECT_EQ(units("2", kFoodBox), 0);

    // Run 2: the slot loads with the same stacks.
    const auto second = Run("s2.txt", std::string(kIntoTheGame) + "open Inventory\nselect item SmallFoodBox\nquit\n");
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    ExpectCleanLog(second);
    EXPECT_EQ(Stored(), stored);
    EXPECT_NE(Line(second.out, "roulette: ").find("not opened"), std::string::npos) << second.out;
}

}  // namespace
