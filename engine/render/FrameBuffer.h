#pragma once
// A picture being drawn: RGBA8 colour and a float depth buffer of one size. Pixel (0, 0) is the
// top-left one, as in Texture; screen points (y up) map to row Height() - 1 - floor(y).
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/resources/Texture.h"

namespace Engine {

// A rectangle in frame pixels (y down): a pixel is inside when its centre lies at or after the min
// edges and before the max edges.
struct FrameRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return !(x1 > x0 && y1 > y0); }
    FrameRect Intersect(const FrameRect& o) const {
        return {x0 > o.x0 ? x0 : o.x0, y0 > o.y0 ? y0 : o.y0, x1 < o.x1 ? x1 : o.x1, y1 < o.y1 ? y1 : o.y1};
    }
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
};

class FrameBuffer {
public:
    // Sizes below 1 make an empty buffer (callers check sizes first).
    FrameBuffer(int width, int height, const Color& clear = Color::Clear());

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Sets every pixel's colour (depth untouched).
    void Clear(const Color& color);
    // Sets every depth to the far end.
    void ClearDepth();

    FrameRect Bounds() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Color GetColor(int x, int y) const;
    Texture::Pixel GetPixel(int x, int y) const;
    // Writes the colour as it is (clamped to 0..1).
    void SetColor(int x, int y, const Color& color);
    // Source-over with the source's alpha (clamped to 0..1); outside pixels are ignored.
    void Blend(int x, int y, const Color& color);

    float Depth(int x, int y) const { return depth_[Index(x, y)]; }
    void SetDepth(int x, int y, float d) { depth_[Index(x, y)] = d; }
    static constexpr float FarDepth = std::numeric_limits<float>::infinity();

    const std::vector<std::uint8_t>& Pixels() const { return rgba_; }
    // A new texture holding the colour.
    std::shared_ptr<Texture> ToTexture(const std::string& name = {}) const;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;
    std::vector<float> depth_;
};

// A channel 0..1 as a byte, rounded.
inline std::uint8_t ColorByte(float v) {
    float c = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<std::uint8_t>(c * 255.0f + 0.5f);
}

}  // namespace Engine
