// The crafting panel and the HUD played in the built game: gathering, the recipe list, the check
// panel's counts and "Craft", the progress panel while the craft runs, and the HUD with the crafted
// hammer equipped. The captures show each where the screen dump places it; the summary agrees.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/CanvasRasterizer.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"
#include "support/ScreenDump.h"

namespace {

using Testing::ScreenLine;

constexpr int kHeight = 540;
const std::string kScreens = "GameCanvas/GameScreens/";
const std::string kCraft = kScreens + "PlayerCanvas/CraftingMenu/";
const std::string kHud = kScreens + "HudCanvas/";

class CraftHudRun : public ::testing::Test {
protected:
    std::string File(const std::string& name) const { return (temp.Path() / name).string(); }
    Testing::GameProcess::Output Play(const std::string& script) {
        std::ofstream(File("s.txt"), std::ios::trunc) << script;
        return game.Run({"--data-dir", File("data"), "--seed", "3", "--screen", "960x540", "--script", File("s.txt")});
    }
    static const ScreenLine* Find(const std::vector<ScreenLine>& lines, const std::string& path,
                                  const std::string& kind) {
        for (const auto& l : lines)
            if (l.path == path && l.kind == kind) return &l;
        return nullptr;
    }
    static std::string Line(const std::string& out, const std::string& start) {
        const auto at = out.find("  " + start);
        return at == std::string::npos ? std::string() : out.substr(at + 2, out.find('\n', at) - at - 2);
    }

    Testing::TempDir temp;
    Testing::GameProcess game{ISLES_EXECUTABLE, temp.Str()};
};

struct Picture {
    std::shared_ptr<Engine::Texture> png;
    Engine::Texture::Pixel At(int x, int y) const { return png->GetPixel(x, kHeight - 1 - y); }
    bool Shows(int x, int y, Engine::Color c, int tolerance = 3) const {
        auto p = At(x, y);
        auto ch = [](float v) { return static_cast<int>(std::min(1.0f, v) * 255.0f + 0.5f); };
        return std::abs(p[0] - ch(c.r)) <= tolerance && std::abs(p[1] - ch(c.g)) <= tolerance &&
               std::abs(p[2] - ch(c.b)) <= tolerance;
    }
    bool Inked(const ScreenLine& l) const {
        std::vector<Engine::Texture::Pixel> seen;
        for (int y = l.y; y < l.y + l.h; ++y)
            for (int x = l.x; x < l.x + l.w; ++x)
                if (std::find(seen.begin(), seen.end(), At(x, y)) == seen.end()) seen.push_back(At(x, y));
        return seen.size() > 2;
    }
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
