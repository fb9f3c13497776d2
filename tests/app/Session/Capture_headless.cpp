// The built game captures its frame: the PNG shows what the screen dump lists (a solid image's colour,
// an icon's placeholder hue, a text's ink), the sky above and the ground below.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/CanvasRasterizer.h"
#include "engine/render/SceneRasterizer.h"
#include "engine/resources/Texture.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"
#include "support/ScreenDump.h"

namespace {

// Runs the game with a script that captures the frame and dumps its screen lines, then checks the
// picture against the dump. Each line is sampled where no later line covers it, since later
// graphics lie over earlier ones, and its kind decides the test: an exact colour, a placeholder
// hue or the presence of several colours. Sky and ground are sampled separately where no graphic
// lies at all. A second test checks how a failing expectation ends the run.
constexpr const char* kIntoTheGame =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\n"
    "play intro\nwait until player\n";

// Must match the --screen argument of the first test, as the bounds checks and the flip of y rely
// on it.
constexpr int kWidth = 960, kHeight = 540;

using Line = Testing::ScreenLine;
using Testing::ReadScreenDump;

class CaptureRun : public ::testing::Test {
protected:
    std::string File(const std::string& name) const { return (temp.Path() / name).string(); }
    Testing::TempDir temp;
    Testing::GameProcess game{ISLES_EXECUTABLE, temp.Str()};
};

TEST_F(CaptureRun, TheCaptureShowsTheScreensTheSkyAndTheGround) {
    // The dump directly follows the capture, so that both describe the same screens.
    std::ofstream(File("s.txt")) << kIntoTheGame << "capture " << File("hud.png") << "\ndump screens "
                                 << File("screens.txt")
                                 << "\nexpect GameCanvas/GameScreens/HudCanvas shown\n"
                                    "expect GameCanvas/GameScreens/PlayerCanvas/InventoryMenu hidden\n"
                                    "expect GameCanvas/GameScreens/HudCanvas/HudMenu/Build = Build\nquit\n";
    auto run = game.Run({"--data-dir", File("data"), "--seed", "3", "--screen", "960x540", "--script", File("s.txt")});
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("frame: 960x540, "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" graphics drawn, 1 capture\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("log: 0 errors"), std::string::npos) << run.out;

    auto picture = Testing::ReadPng(File("hud.png"));
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width(), kWidth);
    ASSERT_EQ(picture->Height(), kHeight);
    const std::vector<Line> lines = ReadScreenDump(File("screens.txt"));
    ASSERT_FALSE(lines.empty());

    // A screen point (y up) covered by no graphic after the given line.
    auto uncovered = [&](std::size_t after, int x, int y) {
        for (std::size_t k = after + 1; k < lines.size(); ++k) {
            const Line& o = lines[k];
            // The rectangle is taken one pixel wider on each side: with x 10 and width 5, the
            // columns 9 to 15 count as covered, which keeps samples off blended edges. Button
            // lines are ignored here, as they are in the checks below.
            if (o.kind != "button" && x >= o.x - 1 && x <= o.x + o.w && y >= o.y - 1 && y <= o.y + o.h) return false;
        }
        return true;
    };
    // Screen points count y from the bottom and picture rows from the top: y 0 is row 539 and y
    // 539 is row 0.
    auto pixel = [&](int x, int y) { return picture->GetPixel(x, kHeight - 1 - y); };
    auto near = [](Engine::Texture::Pixel p, Engine::Color c) {
        // Rounds to the nearest byte: 0.5 becomes 128, and the tolerance of 2 then accepts 126 to
        // 130.
        auto ch = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
        return std::abs(p[0] - ch(c.r)) <= 2 && std::abs(p[1] - ch(c.g)) <= 2 && std::abs(p[2] - ch(c.b)) <= 2;
    };
    // A text over an earlier image of its own colour shows no ink against it.
    auto overPlainImage = [&](std::size_t i) {
        const Line& t = lines[i];
        for (std::size_t k = 0; k < i; ++k) {
            const Line& o = lines[k];
            // The strict comparisons demand a real overlap; rectangles that only share an edge do
            // not count.
            if (o.kind == "image" && o.a > 0.0f && o.r == t.r && o.g == t.g && o.b == t.b && o.x < t.x + t.w &&
                t.x < o.x + o.w && o.y < t.y + t.h && t.y < o.y + o.h)
                return true;
        }
        return false;
    };
    int solids = 0, icons = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        // Leaves out lines whose colour cannot be predicted or sampled: translucent ones mix with
        // what lies below, those past the screen have no pixels there, and components above 1 do
        // not fit a byte. The minimum size of 6 keeps the icon probe, 3 pixels in from the corner,
        // inside the rectangle.
        if (l.kind == "button" || l.filled || l.w < 6 || l.h < 6 || l.a < 0.999f || l.x < 0 || l.y < 0 ||
            l.x + l.w > kWidth || l.y + l.h > kHeight || l.r > 1 || l.g > 1 || l.b > 1)
            continue;
        if (l.kind == "image" && l.what == "no sprite") {
            const int cx = l.x + l.w / 2, cy = l.y + l.h / 2;
            if (!uncovered(i, cx, cy)) continue;
            EXPECT_TRUE(near(pixel(cx, cy), {l.r, l.g, l.b, 1})) << l.path;
            ++solids;
        } else if (l.kind == "image" && l.what.rfind("placeholder ", 0) == 0) {
            const int px = l.x + 3, py = l.y + 3;  // inside the border, clear of the centred letter
            if (!uncovered(i, px, py)) continue;
            // The prefix "placeholder " has 12 characters, so the rest is the name that selects
            // the hue. The image's own colour then tints it by multiplication.
            Engine::Color hue = Engine::CanvasRasterizer::PlaceholderColor(l.what.substr(12));
            EXPECT_TRUE(near(pixel(px, py), hue * Engine::Color(l.r, l.g, l.b, 1))) << l.path;
            ++icons;
        } else if (l.kind == "text" && !l.what.empty() && uncovered(i, l.x + l.w / 2, l.y + l.h / 2) &&
                   !overPlainImage(i)) {
            // Collects the distinct colours in the text's rectangle. A flat area gives 1 and
            // fails; at least 3 are needed, for example background, ink and a blended edge.
            std::vector<Engine::Texture::Pixel> seen;
            for (int y = l.y; y < l.y + l.h; ++y)
                for (int x = l.x; x < l.x + l.w; ++x) {
                    auto p = pixel(x, y);
                    if (std::find(seen.begin(), seen.end(), p) == seen.end()) seen.push_back(p);
                }
            EXPECT_GT(seen.size(), 2u) << l.path << " shows no ink";
        }
    }
    EXPECT_GT(solids, 0);
    // The sample content's screens are not laid out yet (every rect at the centre, white text on white
    // images) and hold no sprites: texts and icons are checked where one can be seen.
    const bool anyIcon =
        std::any_of(lines.begin(), lines.end(), [](const Line& l) { return l.what.rfind("placeholder ", 0) == 0; });
    if (anyIcon) {
        EXPECT_GT(icons, 0);
    }

    // The sky in the top rows and the ground below the horizon, where no graphic covers them.
    int sky = 0, ground = 0;
    // Every eighth column gives 120 samples per row, and one hit is enough for each count, so
    // partly covered rows still pass.
    for (int x = 0; x < kWidth; x += 8) {
        // The index -1 wraps to 0 when uncovered adds one, so the search takes in the whole list.
        if (uncovered(static_cast<std::size_t>(-1), x, kHeight - 2)) {
            auto p = pixel(x, kHeight - 2);
            // Sky means more blue than red and blue above 200: (120, 180, 235) counts, while the
            // grey (210, 210, 210) does not.
            sky += p[2] > p[0] && p[2] > 200 ? 1 : 0;
        }
        if (uncovered(static_cast<std::size_t>(-1), x, 4)) {
            auto p = pixel(x, 4);
            const bool skyish = p[2] > p[0] && p[2] > 200;
            // Pure black is not taken as ground, so an undrawn black frame cannot pass.
            ground += !skyish && !(p[0] == 0 && p[1] == 0 && p[2] == 0) ? 1 : 0;
        }
    }
    EXPECT_GT(sky, 0);
    EXPECT_GT(ground, 0);
}

TEST_F(CaptureRun, AnExpectationThatFailsStopsTheRunWithWhatIsShown) {
    std::ofstream(File("s.txt")) << kIntoTheGame << "expect GameCanvas/GameScreens/HudCanvas/HudMenu/Build = Craft\n";
    auto run = game.Run({"--data-dir", File("data"), "--seed", "3", "--screen", "320x180", "--script", File("s.txt")});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("s.txt:8: expect GameCanvas/GameScreens/HudCanvas/HudMenu/Build = Craft: shows \"Build\""),
              std::string::npos)
        << run.err;
    // The script has no capture command, and the summary is still printed after the failure.
    EXPECT_NE(run.out.find("frame: no capture"), std::string::npos) << run.out;
}

}  // namespace
