// The game's screens played twice on one data folder: the gender chooser, the player canvas's tabs
// and the chat dialog, the pause and settings screens, leaving to the menu through the pause screen;
// the captures show each screen where the screen dump places it. The second run asks no gender,
// keeps the stored settings and loads the slot the pause screen saved.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenRun.h"

namespace {

using Testing::Picture;
using Testing::ScreenLine;

constexpr int kWidth = Testing::kScreenWidth, kHeight = Testing::kScreenHeight;
constexpr const char* kScreens = "GameCanvas/GameScreens/";

constexpr const char* kIntoTheGame =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n";

class GameScreensRun : public Testing::ScreenRun {
protected:
    Output Play(const std::string& script) { return PlayOnScreen("s.txt", script); }
};

TEST_F(GameScreensRun, TheScreensOpenDrawAndKeepTheirChoicesOverTwoRuns) {
    const std::string s = kScreens;
    std::string script = kIntoTheGame;
    script += "play intro\nwait until player\n";
    script += "expect " + s + "HudCanvas/GenderChooser shown\n";
    script += "click " + s + "HudCanvas/GenderChooser/Panel/Female\n";
    script += "open Inventory\ncapture " + File("inventory.png") + "\ndump screens " + File("inventory.txt") + "\n";
    script += "tab Craft\ntab Chat\nwait 1s\ncapture " + File("chat.png") + "\ndump screens " + File("chat.txt") + "\n";
    script += "click GameDialog/SmallDialog/Panel/CloseButton\n";
    script += "expect " + s + "PlayerCanvas/CraftingMenu shown\n";
    script += "close\n";
    script += "open Pause\ncapture " + File("pause.png") + "\ndump screens " + File("pause.txt") + "\n";
    script += "click " + s + "PauseScreen/Panel/Settings\n";
    script += "toggle " + s + "SettingsScreen/Panel/Sound off\n";
    script += "click " + s + "SettingsScreen/Panel/Play\n";
    script += "open Pause\nclick " + s + "PauseScreen/Panel/Exit\nwait until scene MenuScene\nquit\n";
    const auto first = Play(script);
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    // The one error is the chat's own: its panel was shown with no radio built, so it does not connect.
    EXPECT_NE(first.out.find("log: 1 errors (0 exceptions)"), std::string::npos) << first.out;
    EXPECT_NE(first.err.find("[error] [PhotonConnection] Cant connect! Data not ready"), std::string::npos)
        << first.err;
    EXPECT_EQ(
        Line(first.out, "screens: "),
        "screens: root PauseScreen, 9 switches, player canvas panel CraftingMenu, gender Female, settings saved 1");
    EXPECT_NE(Line(first.out, "saves: ").find("saves: 1 "), std::string::npos) << first.out;

    {
        // The player canvas's panel colour at its centre; the Inventory tab shows its active sprite.
        Picture picture{Testing::ReadPng(File("inventory.png"))};
        ASSERT_TRUE(picture.png);
        const auto lines = Testing::ReadScreenDump(File("inventory.txt"));
        const ScreenLine* canvas = Find(lines, s + "PlayerCanvas", "image");
        ASSERT_TRUE(canvas);
        EXPECT_EQ(canvas->x, 0);
        EXPECT_EQ(canvas->w, kWidth);
        // The panel covers the world at 0.92: each channel lies within 8 % of full scale of its colour.
        auto p = picture.At(kWidth / 2 + 200, kHeight / 2 + 150);
        const int panel[3] = {13, 20, 26};
        for (int c = 0; c < 3; ++c) EXPECT_LE(std::abs(p[c] - panel[c]), 21) << "channel " << c << ": " << int(p[c]);
        const ScreenLine* tab = Find(lines, s + "PlayerCanvas/Tabs/Inventory", "image");
        ASSERT_TRUE(tab);
        EXPECT_EQ(tab->what, "placeholder InventoryTabActive");
        const Engine::Color hue = Engine::CanvasRasterizer::PlaceholderColor("InventoryTabActive");
        EXPECT_TRUE(picture.Shows(tab->x + 3, tab->y + 3, hue));
        const ScreenLine* chatTab = Find(lines, s + "PlayerCanvas/Tabs/Chat", "image");
        ASSERT_TRUE(chatTab);
        EXPECT_EQ(chatTab->what, "placeholder ChatTabInactive");
    }
    {
        // The chat dialog over the chat panel: its panel colour and the "Chat" title's ink.
        Picture picture{Testing::ReadPng(File("chat.png"))};
        ASSERT_TRUE(picture.png);
        const auto lines = Testing::ReadScreenDump(File("chat.txt"));
        const ScreenLine* panel = Find(lines, "GameDialog/SmallDialog/Panel", "image");
        const ScreenLine* title = Find(lines, "GameDialog/SmallDialog/Panel/Title", "text");
        ASSERT_TRUE(panel && title);
        EXPECT_EQ(title->what, "Chat");
        EXPECT_TRUE(picture.Shows(panel->x + 4, panel->y + 4, {panel->r, panel->g, panel->b, 1}));
        EXPECT_TRUE(picture.Inked(*title));
        EXPECT_TRUE(Find(lines, s + "PlayerCanvas/Chat", "button") == nullptr);
    }
    {
        // The pause panel, its "Exit" label's ink, and the world beside the panel.
        Picture picture{Testing::ReadPng(File("pause.png"))};
        ASSERT_TRUE(picture.png);
        const auto lines = Testing::ReadScreenDump(File("pause.txt"));
        const ScreenLine* panel = Find(lines, s + "PauseScreen/Panel", "image");
        const ScreenLine* exit = Find(lines, s + "PauseScreen/Panel/Exit/Text", "text");
        ASSERT_TRUE(panel && exit);
        EXPECT_EQ(panel->w, 240);  // 480 at 1080 lines, drawn at 540
        EXPECT_EQ(panel->h, 260);
        const Engine::Color colour{panel->r, panel->g, panel->b, 1};
        EXPECT_TRUE(picture.Shows(panel->x + 6, panel->y + panel->h - 6, colour));
        EXPECT_TRUE(picture.Inked(*exit));
        int world = 0;
        for (int x = 8; x < panel->x - 8; x += 16) world += picture.Shows(x, kHeight / 2, colour) ? 0 : 1;
        EXPECT_GT(world, 0);
        EXPECT_FALSE(picture.Shows(40, kHeight - 40, colour));
    }

    std::string again = kIntoTheGame;
    again += "wait until player\nwait 2s\nexpect " + s + "HudCanvas/GenderChooser hidden\nquit\n";
    const auto second = Play(again);
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    EXPECT_NE(second.out.find("log: 0 errors"), std::string::npos) << second.out;
    EXPECT_EQ(Line(second.out, "slot: "), "slot: 1 (played before, loaded)");
    EXPECT_NE(Line(second.out, "settings: ").find(", sound off,"), std::string::npos) << second.out;
    EXPECT_EQ(Line(second.out, "screens: "),
              "screens: root HudCanvas, 1 switches, player canvas panel none, gender Female, settings saved 0");
    std::ifstream prefs(Data() + "/device-prefs.json");
    const std::string stored((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
    EXPECT_NE(stored.find("\\\"Sound\\\":false"), std::string::npos) << stored;
}

}  // namespace
