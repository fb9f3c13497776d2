/*
 * Holds a frame as RGBA bytes plus a depth value per pixel, and writes colours into it either
 * directly or blended. Pixel access outside the frame is ignored on writing and reads as
 * transparent black, so callers may overshoot the edges.
 */
#include "engine/render/FrameBuffer.h"

namespace Engine {

FrameBuffer::FrameBuffer(int width, int height, const Color& clear) {
    if (width < 1 || height < 1) return;
    width_ = width;
    height_ = height;
    // The index just past the last row is the pixel count: a 4 by 3 frame has 12 pixels and 48
    // bytes.
    rgba_.resize(Index(0, height) * 4);
    depth_.assign(Index(0, height), FarDepth);
    Clear(clear);
}

// Leaves the depth values alone, just as ClearDepth leaves the colours.
void FrameBuffer::Clear(const Color& color) {
    const std::uint8_t px[4] = {ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a)};
    for (std::size_t i = 0; i < rgba_.size(); i += 4)
        for (std::size_t c = 0; c < 4; ++c) rgba_[i + c] = px[c];
}

void FrameBuffer::ClearDepth() { depth_.assign(depth_.size(), FarDepth); }

Texture::Pixel FrameBuffer::GetPixel(int x, int y) const {
    if (!Inside(x, y)) return {0, 0, 0, 0};
    const std::uint8_t* p = &rgba_[Index(x, y) * 4];
    return {p[0], p[1], p[2], p[3]};
}

Color FrameBuffer::GetColor(int x, int y) const {
    Texture::Pixel p = GetPixel(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void FrameBuffer::SetColor(int x, int y, const Color& color) {
    if (!Inside(x, y)) return;
    std::uint8_t* p = &rgba_[Index(x, y) * 4];
    p[0] = ColorByte(color.r);
    p[1] = ColorByte(color.g);
    p[2] = ColorByte(color.b);
    p[3] = ColorByte(color.a);
}

void FrameBuffer::Blend(int x, int y, const Color& color) {
    if (!Inside(x, y)) return;
    float a = color.a < 0.0f ? 0.0f : (color.a > 1.0f ? 1.0f : color.a);
    if (a <= 0.0f) return;
    std::uint8_t* p = &rgba_[Index(x, y) * 4];
    if (a >= 1.0f) {
        p[0] = ColorByte(color.r);
        p[1] = ColorByte(color.g);
        p[2] = ColorByte(color.b);
        p[3] = 255;
        return;
    }
    const float src[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        // Clamped before mixing, or a channel of 3 at alpha 0.5 would swamp the pixel beneath.
        float s = src[c] < 0.0f ? 0.0f : (src[c] > 1.0f ? 1.0f : src[c]);
        p[c] = ColorByte(s * a + (p[c] / 255.0f) * (1.0f - a));
    }
    p[3] = ColorByte(a + (p[3] / 255.0f) * (1.0f - a));
}

std::shared_ptr<Texture> FrameBuffer::ToTexture(const std::string& name) const {
    auto texture = std::make_shared<Texture>(width_, height_, name);
    // An empty frame has no pixels to hand over, so its texture is returned as constructed.
    if (width_ > 0) texture->SetPixels(width_, height_, rgba_);
    return texture;
}

}  // namespace Engine
