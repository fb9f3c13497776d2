// The UI pass read back pixel by pixel from small frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/CanvasRasterizer.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

using Px = Texture::Pixel;
// Channels are in the order red, green, blue, alpha. Even the black background is opaque, so
// probes compare alpha as well.
constexpr Px kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255},
    kBlue{0, 0, 255, 255};

// Starts from a black frame of 64 x 32, so that a pixel nobody drew reads back as kBlack.
class CanvasRasterizerTest : public Testing::EngineFixture {
protected:
    CanvasRasterizerTest() { ScreenCapture::SetFrame(64, 32, Color::Black()); }
    ~CanvasRasterizerTest() override {
        // The screen goes back to its defaults first, because the next line takes the size of the
        // restored frame from it.
        Screen::ResetDefaults();
        ScreenCapture::SetFrame(Screen::Width(), Screen::Height(), Color::Black());
    }

    static SceneObject* CanvasObject(const std::string& name, int order = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->AddComponent<Canvas>()->SetSortingOrder(order);
        return o;
    }
    // A rect placed from the parent's bottom-left corner, in canvas units.
    static SceneObject* Child(SceneObject* parent, const std::string& name, float x, float y, float w, float h) {
        // Both anchors sit on the parent's bottom-left corner, so the size delta is the full size
        // of the rect. With x 10, y 4, w 20 and h 8 it covers pixels 10..29 across and 4..11 up.
        SceneObject* o = SceneObject::Create(name);
        Transform& t = o->GetTransform();
        t.SetParent(&parent->GetTransform(), false);
        t.SetAnchorMin({0, 0});
        t.SetAnchorMax({0, 0});
        t.SetPivot({0, 0});
        t.SetAnchoredPosition({x, y});
        t.SetSizeDelta({w, h});
        return o;
    }
    // Returns the image rather than its object, so a case can go on to set its sprite, type or
    // fill; Owner() leads back to the object for masks and groups.
    static Image* Solid(SceneObject* parent, const std::string& name, float x, float y, float w, float h,
                        Color c = Color::White()) {
        auto* image = Child(parent, name, x, y, w, h)->AddComponent<Image>();
        image->SetColor(c);
        return image;
    }
    // Top-left rows first, one colour per texel.
    static std::shared_ptr<Sprite> TextureSprite(int w, int h, const std::function<Px(int, int)>& texel) {
        auto tex = std::make_shared<Texture>(w, h, "tex");
        // Row 0 is the top of the texture, while Probe counts y from the bottom. A texel with y ==
        // 0 is therefore expected at the high y of the rect.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) tex->SetPixel(x, y, texel(x, y));
        return Sprite::FromTexture(tex);
    }
};

struct Probe {
    int x, y;  // screen pixel, y up from the bottom row
    Px expected;
    // Allowed difference per channel; 0 asks for an exact match.
    int tolerance = 0;
};

// One scene and the pixels expected from it. build runs just before the frame is drawn, and what
// it creates is destroyed before the next case.
struct UiCase {
    const char* name;
    std::function<void()> build;
    std::vector<Probe> probes;
};

TEST_F(CanvasRasterizerTest, DrawsTheCanvasesPixelByPixel) {
    std::vector<UiCase> cases = {
        {"solid rect edges: min inside, max outside",
         [] { Solid(CanvasObject("C"), "I", 10, 4, 20, 8); },
         {{10, 4, kWhite}, {29, 11, kWhite}, {30, 4, kBlack}, {9, 4, kBlack}, {10, 12, kBlack}, {10, 3, kBlack}}},
        {"2x2 checker stretched to 16x16 keeps its quadrants",
         [] {
             // A texel covers 8 x 8 pixels at this size. The probes at 2 and 13 lie well inside
             // the quadrants, away from the seams at 8.
             auto s = TextureSprite(
                 2, 2, [](int x, int y) { return y == 0 ? (x == 0 ? kRed : kGreen) : (x == 0 ? kBlue : kWhite); });
             Solid(CanvasObject("C"), "I", 0, 0, 16, 16)->SetSprite(s);
         },
         {{2, 13, kRed}, {13, 13, kGreen}, {2, 2, kBlue}, {13, 2, kWhite}}},
        {"sliced border 4 at 32x32 keeps the corner texels",
         [] {
             // The colour encodes the texel's own position, red = x * 16 and green = y * 16, so a
             // probe tells which texel was sampled: {224, 224} is texel (14, 14).
             auto s = TextureSprite(16, 16, [](int x, int y) {
                 return Px{static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 0, 255};
             });
             // The corners keep their 4 pixels while the middle stretches. Screen pixel (2, 2) is
             // the third from the left and from the bottom, so it shows texel (2, 16 - 3 = 13),
             // which is {32, 208}.
             s->SetBorder({4, 4, 4, 4});
             auto* image = Solid(CanvasObject("C"), "I", 0, 0, 32, 32);
             image->SetSprite(s);
             image->SetType(ImageType::Sliced);
         },
         // texel (1, 1) at the top-left, (14, 14) at the bottom-right, (2, 13) at the bottom-left
         {{1, 30, {16, 16, 0, 255}},
          {30, 1, {224, 224, 0, 255}},
          {2, 2, {32, 208, 0, 255}},
          {29, 29, {208, 32, 0, 255}}}},
        {"horizontal fill 0.5 from the left",
         [] {
             auto* image = Solid(CanvasObject("C"), "I", 0, 0, 20, 10);
             image->SetType(ImageType::Filled);
             image->SetFillMethod(FillMethod::Horizontal);
             // Half of 20 pixels is 10, so x = 9 is the last one drawn and x = 10 the first left
             // out.
             image->SetFillAmount(0.5f);
         },
         {{0, 5, kWhite}, {9, 5, kWhite}, {10, 5, kBlack}, {19, 5, kBlack}}},
        {"radial 360 fill 0.25 clockwise from the top",
         [] {
             auto* image = Solid(CanvasObject("C"), "I", 0, 0, 20, 20);
             image->SetType(ImageType::Filled);
             image->SetFillMethod(FillMethod::Radial360);
             image->SetFillOrigin(2);
             // A quarter turn clockwise from the top covers the top-right quadrant around the
             // centre (10, 10). The three black probes stand for the other quadrants.
             image->SetFillAmount(0.25f);
         },
         {{15, 15, kWhite}, {11, 18, kWhite}, {5, 15, kBlack}, {5, 5, kBlack}, {15, 5, kBlack}}},
        {"fill amount 0 draws nothing",
         [] {
             auto* image = Solid(CanvasObject("C"), "I", 0, 0, 20, 20);
             image->SetType(ImageType::Filled);
             image->SetFillAmount(0.0f);
         },
         {{10, 10, kBlack}}},
        {"RectMask2D: outside not drawn, half inside cut at the edge",
         [] {
             // The mask covers x 0..9. "Half" spans 5..14 and must end after pixel 9, while "Out"
             // starts at 20 and vanishes altogether.
             SceneObject* mask = Child(CanvasObject("C"), "Mask", 0, 0, 10, 10);
             mask->AddComponent<RectMask2D>();
             Solid(mask, "Out", 20, 0, 5, 5);
             Solid(mask, "Half", 5, 0, 10, 5);
         },
         {{22, 2, kBlack}, {7, 2, kWhite}, {9, 2, kWhite}, {10, 2, kBlack}, {12, 2, kBlack}}},
        {"Mask clips to its graphic and may hide it",
         [] {
             Image* m = Solid(CanvasObject("C"), "Mask", 0, 0, 10, 10, Color::Red());
             // The hidden graphic still clips. Pixel (2, 8) is inside the mask but above "Half",
             // so black there proves that the red was not drawn.
             m->Owner()->AddComponent<Mask>()->SetShowMaskGraphic(false);
             Solid(m->Owner(), "Half", 5, 0, 10, 5);
         },
         {{2, 8, kBlack}, {7, 2, kWhite}, {12, 2, kBlack}}},
        {"canvas group alpha 0.5, white over black",
         [] {
             Image* i = Solid(CanvasObject("C"), "I", 0, 0, 10, 10);
             // 255 * 0.5 is 127.5, so the probe allows a difference of 1 for either rounding.
             i->Owner()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
         },
         {{5, 5, {128, 128, 128, 255}, 1}}},
        {"sorting order 2 covers order 1 whatever the creation order",
         [] {
             // The higher order is created first, so drawing in creation order would let green win
             // at x = 15, where the two overlap.
             Solid(CanvasObject("Top", 2), "I", 0, 0, 20, 10, Color::Red());
             Solid(CanvasObject("Below", 1), "I", 10, 0, 20, 10, Color::Green());
         },
         {{15, 5, kRed}, {25, 5, kGreen}}},
        {"a later sibling covers an earlier one",
         [] {
             SceneObject* c = CanvasObject("C");
             Solid(c, "First", 0, 0, 20, 10, Color::Red());
             Solid(c, "Second", 10, 0, 20, 10, Color::Blue());
         },
         {{5, 5, kRed}, {15, 5, kBlue}}},
        {"inactive, disabled and hidden-parent graphics draw nothing",
         [] {
             SceneObject* c = CanvasObject("C");
             Solid(c, "Inactive", 0, 0, 10, 10)->Owner()->SetActive(false);
             Solid(c, "Disabled", 20, 0, 10, 10)->SetEnabled(false);
             // "Under" stays active itself and must disappear through its parent. Its position
             // counts from the parent, so it would show at x 40..49.
             SceneObject* parent = Child(c, "Hidden", 40, 0, 10, 10);
             Solid(parent, "Under", 0, 0, 10, 10);
             parent->SetActive(false);
         },
         {{5, 5, kBlack}, {25, 5, kBlack}, {45, 5, kBlack}}},
        {"a tint over white clamps per channel",
         [] { Solid(CanvasObject("C"), "I", 0, 0, 10, 10, Color(1.5f, 0.5f, 0.5f, 2.0f)); },
         {{5, 5, {255, 128, 128, 255}}}},
    };
    for (const UiCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        FrameBuffer frame = FrameDrawing::Draw(64, 32);
        for (const Probe& p : c.probes) {
            // Frame rows run from the top, probes from the bottom: in the 32 rows, y = 0 is row
            // 31.
            Px got = frame.GetPixel(p.x, 31 - p.y);
            for (int ch = 0; ch < 4; ++ch)
                EXPECT_NEAR(got[ch], p.expected[ch], p.tolerance)
                    << "pixel (" << p.x << ", " << p.y << ") channel " << ch;
        }
        // The roots are gathered before any is destroyed, so that DestroyImmediate does not change
        // the object list while it is being walked. Without this cleanup the canvases of one case
        // would show up in the next.
        std::vector<SceneObject*> roots;
        for (const auto& o : runtime->Objects())
            if (!o->GetTransform().Parent()) roots.push_back(o.get());
        for (SceneObject* root : roots) runtime->DestroyImmediate(root);
    }
}

// The sprite has a name but no texture, so the tile's fill colour is looked up by that name. The
// tile has a darker border and a letter in the middle.
TEST_F(CanvasRasterizerTest, ASpriteWithoutTextureDrawsItsPlaceholderTile) {
    auto icon = std::make_shared<Sprite>("Apple", nullptr, TextureRect{});
    Solid(CanvasObject("C"), "Icon", 0, 0, 32, 32)->SetSprite(icon);
    FrameBuffer frame = FrameDrawing::Draw(64, 32);
    const Color fill = CanvasRasterizer::PlaceholderColor("Apple");
    // (3, 3) lies inside the border but away from the letter, and (0, 16) is on the left border.
    // The image fills the full height of the frame, so both hit the tile.
    const Px inside = frame.GetPixel(3, 3), edge = frame.GetPixel(0, 16);
    // Starts at the largest possible channel sum, 765, and drops to the darkest pixel in a 12 x 12
    // block. Scanning a block avoids tying the test to the exact shape of the letter.
    int darkest = 3 * 255;  // the letter's ink near the centre
    for (int y = 10; y < 22; ++y)
        for (int x = 10; x < 22; ++x) {
            Px p = frame.GetPixel(x, y);
            darkest = std::min(darkest, p[0] + p[1] + p[2]);
        }
    EXPECT_NEAR(inside[0], fill.r * 255, 1);
    EXPECT_NEAR(inside[1], fill.g * 255, 1);
    EXPECT_NEAR(inside[2], fill.b * 255, 1);
    EXPECT_NEAR(edge[0] + edge[1] + edge[2], (inside[0] + inside[1] + inside[2]) / 2, 3);  // half the value
    EXPECT_LT(darkest, 30);
    EXPECT_NE(CanvasRasterizer::PlaceholderColor("Apple"), CanvasRasterizer::PlaceholderColor("Stone"));
    // The counters describe the last Draw: one image on one canvas.
    EXPECT_EQ(FrameDrawing::LastStats().graphics, 1);
    EXPECT_EQ(FrameDrawing::LastStats().canvases, 1);
}

}  // namespace
