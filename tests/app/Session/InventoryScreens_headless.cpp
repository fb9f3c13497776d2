// The inventory and chest screens played twice on one data folder: gather wood and stone, select the
// wood (its info row), split it, drag the new stack to slot 8 and on into the sample chest's slot 0;
// the captures show the selection frame, the wood's icon, the info cell's name and the chest slot
// where the screen dump places them, and the slot database holds what the screens show. The second
// run loads the slot and finds the stack in the chest.
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenRun.h"

namespace {

using Testing::Picture;
using Testing::ScreenLine;

constexpr const char* kIntoTheGame =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
    "play intro\nwait until player\n";
const std::string kMenu = "GameCanvas/GameScreens/PlayerCanvas/InventoryMenu/";
const std::string kGrid = kMenu + "InventoryGrid/SlotViews/";
const std::string kChest = kMenu + "Chest/SlotViews/";

class InventoryScreensRun : public Testing::ScreenRun {
protected:
    Output Run(const std::string& name, const std::string& script) { return PlayOnScreen(name, script); }
    // "handler_slot:id x count" rows of the slot database's item table, sorted.
    std::vector<std::string> ItemRows() {
        std::vector<std::string> out;
        const std::string path = Data() + "/1VirerovOvozOzorizuz.db";
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "select ComplexId, Id, Count from ItemRecord", -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW)
                    out.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + ":" +
                                  std::to_string(sqlite3_column_int(st, 1)) + "x" +
                                  std::to_string(sqlite3_column_int(st, 2)));
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(InventoryScreensRun, SplitMoveAndStoreAStackOverTwoRuns) {
    std::string script = kIntoTheGame;
    for (int i = 0; i < 3; ++i) script += "gather Driftwood\n";
    script += "gather LooseStones\n";
    script += "open Inventory\nselect item Wood\nexpect " + kGrid + "InfoCell/Name = Wood\n";
    script += "capture " + File("inventory.png") + "\ndump screens " + File("inventory.txt") + "\n";
    script += "split item Wood\n";
    // The split's new stack took the lowest free slot (3): on to slot 8, then into the chest.
    script += "drag " + kGrid + "Slot 3 onto " + kGrid + "Slot 8\n";
    script += "interact SmallChest Chest\n";
    script += "drag " + kGrid + "Slot 8 onto " + kChest + "Slot 0\n";
    script += "capture " + File("chest.png") + "\ndump screens " + File("chest.txt") + "\n";
    script += "close\nsave\nquit\n";
    const auto first = Run("s1.txt", script);
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    ExpectCleanLog(first);
    EXPECT_NE(Line(first.out, "inventory screen: ").find("inventory screen: 11 views + count "), std::string::npos)
        << first.out;

    const auto lines = Testing::ReadScreenDump(File("inventory.txt"));
    Picture picture{Testing::ReadPng(File("inventory.png"))};
    ASSERT_TRUE(picture.png);
    // The selected view's yellow frame.
    const ScreenLine* frame = nullptr;
    for (const auto& l : lines)
        if (l.path.rfind(kGrid + "Slot ", 0) == 0 && l.kind == "image" && l.path.size() > 6 &&
            l.path.substr(l.path.size() - 6) == "/Frame")
            frame = &l;
    std::string grid;
    for (const auto& l : lines)
        if (l.path.rfind(kGrid, 0) == 0) grid += l.path + " " + l.kind + " " + l.what + "\n";
    ASSERT_TRUE(frame) << grid;
    // Its top edge, at the corner and midway.
    for (const int dx : {1, frame->w / 2})
        EXPECT_TRUE(picture.Shows(frame->x + dx, frame->y + 2, {1.0f, 220 / 255.0f, 0, 1}, 8))
            << picture.Dump(frame->x + dx, frame->y + 2);
    // The wood's view: the selected one, its count and its icon (the placeholder of its name).
    const std::string woodView = frame->path.substr(0, frame->path.size() - 6);
    const ScreenLine* count = Find(lines, woodView + "/Count", "text");
    const ScreenLine* icon = Find(lines, woodView, "image");
    ASSERT_TRUE(count && icon) << grid;
    EXPECT_EQ(count->what, "9");
    EXPECT_EQ(icon->what, "placeholder Wood");
    const Engine::Color woodHue = Engine::CanvasRasterizer::PlaceholderColor("Wood");
    EXPECT_TRUE(picture.Shows(icon->x + icon->w / 4, icon->y + icon->h / 4, woodHue, 8))
        << picture.Dump(icon->x + icon->w / 4, icon->y + icon->h / 4);
    // The info cell names the wood.
    const ScreenLine* name = nullptr;
    for (const auto& l : lines)
        if (l.kind == "text" && l.what == "Wood" && l.path.find("InfoCell") != std::string::npos) name = &l;
    ASSERT_TRUE(name);
    EXPECT_TRUE(picture.Inked(*name));
    EXPECT_EQ(name->y,
              Find(lines, kGrid + "InfoCell", "image")->y + Find(lines, kGrid + "InfoCell", "image")->h - name->h);

    // The chest's slot 0 holds the split stack; the database agrees (handler 5101, slot 0).
    const auto chestLines = Testing::ReadScreenDump(File("chest.txt"));
    const ScreenLine* chestCount = Find(chestLines, kChest + "Slot 0/Count", "text");
    ASSERT_TRUE(chestCount);
    EXPECT_EQ(chestCount->what, "4");
    Picture chest{Testing::ReadPng(File("chest.png"))};
    ASSERT_TRUE(chest.png);
    const ScreenLine* chestIcon = Find(chestLines, kChest + "Slot 0", "image");
    ASSERT_TRUE(chestIcon);
    EXPECT_EQ(chestIcon->what, "placeholder Wood");
    EXPECT_TRUE(chest.Shows(chestIcon->x + chestIcon->w / 4, chestIcon->y + chestIcon->h / 4, woodHue, 8))
        << chest.Dump(chestIcon->x + chestIcon->w / 4, chestIcon->y + chestIcon->h / 4);
    const auto rows = ItemRows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), "5101_0:11000001x4"), rows.end()) << ::testing::PrintToString(rows);
    int wood = 0;
    for (const auto& row : rows)
        if (row.rfind("0_", 0) == 0 && row.find(":11000001x") != std::string::npos)
            wood += std::stoi(row.substr(row.find('x') + 1));
    EXPECT_EQ(wood, 5);
    EXPECT_NE(Line(first.out, "inventory screen: ").find("chest screen: 10 views, 1 filled (SmallChest)"),
              std::string::npos)
        << first.out;

    // Run 2: the slot loads; the chest shows the same stack in its slot 0.
    const auto second = Run("s2.txt", std::string(kIntoTheGame) + "interact SmallChest Chest\nexpect " + kChest +
                                          "Slot 0/Count = 4\nclose\nquit\n");
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    ExpectCleanLog(second);
}

}  // namespace
