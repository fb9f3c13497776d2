// The crafting panel and the HUD played in the built game: gathering, the recipe list, the check
// panel's counts and "Craft", the progress panel while the craft runs, and the HUD with the crafted
// hammer equipped. The captures show each where the screen dump places it; the summary agrees.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenRun.h"

namespace {

using Testing::Picture;
using Testing::ScreenLine;

const std::string kScreens = "GameCanvas/GameScreens/";
const std::string kCraft = kScreens + "PlayerCanvas/CraftingMenu/";
const std::string kHud = kScreens + "HudCanvas/";

class CraftHudRun : public Testing::ScreenRun {
protected:
    Output Play(const std::string& script) { return PlayOnScreen("s.txt", script); }
};

TEST_F(CraftHudRun, TheCraftPanelCraftsAHammerAndTheHudShowsIt) {
    std::string script =
        "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
        "play intro\nwait until player\n";
    for (int i = 0; i < 3; ++i) script += "gather FiberPlant\n";
    // Two sticks, two stones and a rope: the hammer (the gathered stones are too few for an axe).
    script += "gather Twigs\ngather LooseStones\ncraft Rope\nwait until crafted\n";
    script += "open Craft\nselect recipe BuildingHammer\n";
    script += "expect " + kCraft + "Craft/Check/Resources/Ingredient/Count = 2/2\n";
    script += "capture " + File("craft.png") + "\ndump screens " + File("craft.txt") + "\n";
    script += "start craft\nwait 1s\n";
    script += "capture " + File("progress.png") + "\ndump screens " + File("progress.txt") + "\n";
    script += "wait until crafted\nequip BuildingHammer\nclose\nwait 1s\n";
    script += "capture " + File("hud.png") + "\ndump screens " + File("hud.txt") + "\nquit\n";
    const auto run = Play(script);
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("log: 0 errors"), std::string::npos) << run.out << run.err;
    const std::string hudLine = Line(run.out, "hud: ");
    EXPECT_NE(hudLine.find("weapon BuildingHammer 100%"), std::string::npos) << hudLine;
    EXPECT_NE(hudLine.find("crosshair Empty"), std::string::npos) << hudLine;
    EXPECT_EQ(Line(run.out, "craft screen: ").rfind("craft screen: ", 0), 0u) << run.out;

    {
        // The clicked recipe's frame and the "Craft" label's ink.
        Picture picture{Testing::ReadPng(File("craft.png"))};
        ASSERT_TRUE(picture.png);
        const auto lines = Testing::ReadScreenDump(File("craft.txt"));
        const ScreenLine* frame = Find(lines, kCraft + "Recipes/Content_Root/Recipe/Selected", "image");
        ASSERT_TRUE(frame) << "no selected frame drawn";
        EXPECT_TRUE(picture.Shows(frame->x + frame->w / 2, frame->y + frame->h / 2, {1.0f, 0.85f, 0.2f, 1}));
        const ScreenLine* craft = Find(lines, kCraft + "Craft/Check/Craft/Text", "text");
        ASSERT_TRUE(craft);
        EXPECT_EQ(craft->what, "Craft");
        EXPECT_TRUE(picture.Inked(*craft));
        EXPECT_TRUE(Find(lines, kCraft + "Craft/Check/Refusal", "image") == nullptr);
    }
    {
        // A second into a 6 s craft: the fill's colour at the bar's start, the dark back at its end.
        Picture picture{Testing::ReadPng(File("progress.png"))};
        ASSERT_TRUE(picture.png);
        const auto lines = Testing::ReadScreenDump(File("progress.txt"));
        const ScreenLine* bar = Find(lines, kCraft + "Craft/CraftProgress/Bar", "image");
        ASSERT_TRUE(bar);
        const int y = bar->y + bar->h - 3;
        EXPECT_TRUE(picture.Shows(bar->x + 2, y, {0.2f, 0.8f, 0.9f, 1}, 8));
        EXPECT_FALSE(picture.Shows(bar->x + bar->w - 3, y, {0.2f, 0.8f, 0.9f, 1}, 8));
    }
    {
        // The HUD: the hammer's icon, the four bars full at their ends, the white crosshair at the centre.
        Picture picture{Testing::ReadPng(File("hud.png"))};
        ASSERT_TRUE(picture.png);
        const auto lines = Testing::ReadScreenDump(File("hud.txt"));
        const ScreenLine* icon = Find(lines, kHud + "UserControlls/AttackControls/WeaponView/Icon", "image");
        ASSERT_TRUE(icon);
        // The headless content has no item sprites: the icon is drawn in its own white over the dark slot.
        EXPECT_FLOAT_EQ(icon->a, 1.0f) << "the icon is shown";
        EXPECT_TRUE(picture.Shows(icon->x + icon->w / 2, icon->y + icon->h / 2, {icon->r, icon->g, icon->b, 1}, 8))
            << icon->r << "," << icon->g << "," << icon->b;
        const struct {
            const char* bar;
            Engine::Color colour;
        } bars[] = {{"Health", {0.2f, 0.85f, 0.25f, 1}},
                    {"Hunger", {1.0f, 0.55f, 0.1f, 1}},
                    {"Thirst", {0.2f, 0.45f, 1.0f, 1}},
                    {"Energy", {1.0f, 0.9f, 0.1f, 1}}};
        for (const auto& b : bars) {
            const ScreenLine* fill = Find(lines, kHud + b.bar + "/Fill", "image");
            const ScreenLine* text = Find(lines, kHud + b.bar + "/Text", "text");
            ASSERT_TRUE(fill && text) << b.bar;
            // The fill ends at the shown percentage of the bar.
            const int end = fill->x + fill->w * std::atoi(text->what.c_str()) / 100;
            EXPECT_TRUE(picture.Shows(end - 3, fill->y + fill->h / 2, b.colour, 8)) << b.bar << " " << text->what;
        }
        const ScreenLine* health = Find(lines, kHud + "Health/Text", "text");
        ASSERT_TRUE(health);
        EXPECT_NE(hudLine.find("health " + health->what), std::string::npos) << hudLine << " / " << health->what;
        EXPECT_TRUE(picture.Shows(480, 270, {1, 1, 1, 1}, 8));
    }
}

}  // namespace
