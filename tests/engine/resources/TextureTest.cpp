/*
 * Runs textures through PNG encoding and PNG or JPEG decoding, and checks that failed loads report
 * an error and leave the old picture in place. Sample supplies a small picture for the round trip
 * and for the bad input. The last test covers the sprite made from a whole texture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <stb/stb_image_write.h>

#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "support/LogCapture.h"

using namespace Engine;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The uneven 3x2 size shows up swapped axes, and the alphas 255, 128, 0 and 40 show whether colour
// survives under partial or full transparency.
Texture Sample() {
    Texture t(3, 2, "Banner");
    t.SetPixel(0, 0, {255, 0, 0, 255});
    t.SetPixel(1, 0, {0, 255, 0, 128});
    t.SetPixel(2, 1, {0, 0, 255, 0});
    t.SetPixel(1, 1, {10, 20, 30, 40});
    return t;
}

TEST(Texture, PngRoundTripKeepsSizeAndEveryPixel) {
    Testing::LogCapture log;
    Texture source = Sample();
    Bytes png = source.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');

    auto decoded = Texture::Decode(png, "copy");
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Width(), 3);
    EXPECT_EQ(decoded->Height(), 2);
    EXPECT_EQ(decoded->Pixels(), source.Pixels());
    EXPECT_EQ(decoded->GetPixel(1, 0), (Texture::Pixel{0, 255, 0, 128}));
    EXPECT_EQ(log.Failures(), 0);
}

TEST(Texture, DecodesJpeg) {
    Texture solid(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) solid.SetPixel(x, y, {200, 100, 50, 255});
    Bytes jpeg;
    // stb may hand over the file in several pieces, so each call appends to the buffer passed as
    // ctx.
    auto sink = [](void* ctx, void* data, int size) {
        auto* out = static_cast<Bytes*>(ctx);
        auto* p = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), p, p + size);
    };
    ASSERT_TRUE(stbi_write_jpg_to_func(sink, &jpeg, 8, 8, 4, solid.Pixels().data(), 95));

    Texture t;
    ASSERT_TRUE(t.LoadImage(jpeg));
    EXPECT_EQ(t.Width(), 8);
    EXPECT_EQ(t.Height(), 8);
    auto p = t.GetPixel(4, 4);
    // JPEG is lossy, hence the tolerance of 4; it stores no alpha, so decoding has to fill in 255.
    EXPECT_NEAR(p[0], 200, 4);
    EXPECT_NEAR(p[1], 100, 4);
    EXPECT_NEAR(p[2], 50, 4);
    EXPECT_EQ(p[3], 255);
}

TEST(Texture, BadBytesGiveAnErrorAndKeepTheOldContents) {
    Bytes png = Sample().EncodeToPNG();
    // Twenty bytes end after the 8 byte signature but inside the size header.
    Bytes truncated(png.begin(), png.begin() + 20);
    Bytes corrupt = png;
    // The signature and the size header fill the first 33 bytes of a PNG, so the damage starts
    // behind them: the size still reads as 3x2 and the failure has to come from what follows.
    for (size_t i = 40; i < corrupt.size(); ++i) corrupt[i] ^= 0x5A;
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}},
        {"truncated png", truncated},
        {"corrupt png", corrupt},
        {"jpeg marker only", {0xFF, 0xD8, 0xFF, 0xE0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture for each case, so an error from an earlier one cannot satisfy the check.
        Testing::LogCapture log;
        EXPECT_EQ(Texture::Decode(c.bytes), nullptr);
        Texture kept = Sample();
        EXPECT_FALSE(kept.LoadImage(c.bytes));
        EXPECT_EQ(kept.Width(), 3);
        EXPECT_EQ(kept.Pixels(), Sample().Pixels());
        EXPECT_TRUE(log.Has(LogLevel::Error, "cannot load the image"));
    }
}

TEST(Texture, EmptyTextureEncodesToNothingWithAnError) {
    Testing::LogCapture log;
    EXPECT_TRUE(Texture().EncodeToPNG().empty());
    EXPECT_TRUE(log.Has(LogLevel::Error, "nothing to encode"));
    Texture t(2, 2);
    // 3 * 3 pixels of 4 bytes need 36 bytes; with 4 the call is refused and the 2x2 size stays.
    EXPECT_FALSE(t.SetPixels(3, 3, Bytes(4)));
    EXPECT_EQ(t.Width(), 2);
}

TEST(Texture, SpriteOverTheWholeTextureHasACentrePivot) {
    auto tex = std::make_shared<Texture>(64, 32, "Avatar");
    auto sprite = Sprite::FromTexture(tex);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "Avatar");
    EXPECT_EQ(sprite->GetTexture(), tex);
    EXPECT_EQ(sprite->Rect(), (TextureRect{0, 0, 64, 32}));
    EXPECT_EQ(sprite->Pivot().x, 0.5f);
    EXPECT_EQ(sprite->Pivot().y, 0.5f);
    EXPECT_EQ(Sprite::FromTexture(nullptr), nullptr);
}

}  // namespace
