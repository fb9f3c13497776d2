// Text drawn with the packaged font, read back as ink.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/TextDrawing.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class TextDrawingTest : public Testing::EngineFixture {
protected:
    // The library is a shared instance, so it is reset before each test; the count of one font
    // warning further down relies on a fresh start.
    TextDrawingTest() { FontLibrary::Instance().Reset(); }

    // Draws white text on black into a 128x64 frame at the rect (frame pixels, y down).
    FrameBuffer Draw(const std::string& text, TextStyleSpec spec, FrameRect rect = {10, 10, 90, 50}) {
        FrameBuffer f(128, 64, Color::Black());
        // The rect holds edges, not a size: {10, 10, 90, 50} has its centre at (50, 30), which the
        // centring check uses.
        TextDrawing::Draw(text, spec, Color::White(), rect, f.Bounds(), f);
        return f;
    }
    static TextStyleSpec Spec(float px, TextAnchor align = TextAnchor::UpperLeft, bool rich = true) {
        TextStyleSpec s;
        s.pixelSize = px;
        s.alignment = align;
        s.rich = rich;
        return s;
    }
    // An empty frame leaves count at 0, the minimums at 1 << 20 and the maximums at -1, so
    // averages need a count above zero.
    struct Ink {
        int count = 0, minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1, reddish = 0, white = 0;
        double sumX = 0, sumY = 0;
    };
    static Ink InkOf(const FrameBuffer& f) {
        Ink ink;
        for (int y = 0; y < f.Height(); ++y)
            for (int x = 0; x < f.Width(); ++x) {
                Texture::Pixel p = f.GetPixel(x, y);
                if (p[0] == 0 && p[1] == 0 && p[2] == 0) continue;
                ++ink.count;
                ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
                ink.sumX += x, ink.sumY += y;
                // The thresholds leave out the soft edges of glyphs: a half covered white pixel
                // near 128, 128, 128 counts as ink but as neither reddish nor white.
                if (p[0] > 100 && p[1] < 40) ++ink.reddish;
                if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++ink.white;
            }
        return ink;
    }
};

TEST_F(TextDrawingTest, PlacesInkInsideItsRectByAlignmentAndWrapping) {
    Ink left = InkOf(Draw("Hi", Spec(20)));
    ASSERT_GT(left.count, 20);
    EXPECT_GE(left.minX, 10);
    EXPECT_GE(left.minY, 10);
    EXPECT_LT(left.maxX, 50);  // nothing in the right half
    EXPECT_LT(left.maxY, 50);

    Ink centred = InkOf(Draw("Hi", Spec(20, TextAnchor::MiddleCenter)));
    EXPECT_NEAR(centred.sumX / centred.count, 50.0, 3.0);
    EXPECT_NEAR(centred.sumY / centred.count, 30.0, 4.0);

    // "one two" in a rect one word wide: two bands of inked rows.
    FrameBuffer wrapped = Draw("one two", Spec(14), {10, 0, 48, 64});
    // A band starts at an inked row whose upper neighbour is empty. With rows 3 to 12 and 20 to 29
    // inked, rows 3 and 20 count, which makes two lines. The words have no dotted letters, whose
    // gaps would add bands.
    std::vector<bool> rows(64, false);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x)
            if (wrapped.GetPixel(x, y)[0] > 0) rows[static_cast<std::size_t>(y)] = true;
    int bands = 0;
    for (int y = 0; y < 64; ++y)
        if (rows[static_cast<std::size_t>(y)] && (y == 0 || !rows[static_cast<std::size_t>(y - 1)])) ++bands;
    EXPECT_EQ(bands, 2);
    EXPECT_LT(InkOf(wrapped).maxX, 48);
}

TEST_F(TextDrawingTest, RichTextColoursAndLiteralTags) {
    Ink rich = InkOf(Draw("<color=red>A</color>B", Spec(24)));
    EXPECT_GT(rich.reddish, 10);
    EXPECT_GT(rich.white, 10);
    // With rich off the tags are drawn as white text. At 12 pixels a glyph has about a quarter of
    // the ink it has at 24, hence the division by 4.
    Ink plain = InkOf(Draw("<color=red>A</color>B", Spec(12, TextAnchor::UpperLeft, false)));
    EXPECT_EQ(plain.reddish, 0);
    EXPECT_GT(plain.count, rich.count / 4);
    // An unknown tag and one left open are drawn as written.
    EXPECT_EQ(InkOf(Draw("<color=red>open", Spec(12))).reddish, 0);
    EXPECT_GT(InkOf(Draw("<wave>x</wave>", Spec(12))).maxX, InkOf(Draw("x", Spec(12))).maxX + 20);
}

TEST_F(TextDrawingTest, OutsideTextNeverBreaksTheDrawing) {
    // Invalid UTF-8, unclosed tags with a huge size, a very long line, an embedded zero and a size
    // of 0. The explicit length 3 keeps the text behind the zero, where a plain literal would end.
    const std::vector<std::string> texts = {"\xff\xfe\xc3", "<b><i><size=99999999>deep", std::string(70000, 'W'),
                                            std::string("a\0b", 3) + "\xed\xa0\x80", "<size=0>tiny</size>"};
    for (const std::string& t : texts) {
        SCOPED_TRACE(t.substr(0, 20));
        EXPECT_NO_THROW(Draw(t, Spec(16)));
    }
    EXPECT_GT(InkOf(Draw("\xff", Spec(16))).count, 0);  // U+FFFD
}

TEST_F(TextDrawingTest, AnUnknownFontWarnsOnceAndStillDraws) {
    TextStyleSpec spec = Spec(16);
    spec.font = "NoSuchFace";
    EXPECT_GT(InkOf(Draw("ok", spec)).count, 0);
    Draw("again", spec);
    spec.font = "../etc/passwd";
    EXPECT_GT(InkOf(Draw("ok", spec)).count, 0);
    // Two draws with the missing face give one warning, so repeated drawing does not fill the log.
    // The other unknown name falls back as well, without an error entry.
    EXPECT_EQ(log.Count(LogLevel::Warning, "[Font] No font NoSuchFace, drawing with DejaVuSans"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
