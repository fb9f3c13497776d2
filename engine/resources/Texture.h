#pragma once
// A texture in memory: width, height and RGBA8 pixels, rows from top to bottom. Decodes PNG and JPEG
// bytes and encodes PNG.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Texture : public Object {
public:
    using Pixel = std::array<std::uint8_t, 4>;  // r, g, b, a

    Texture() = default;
    // A texture of the given size, transparent black.
    Texture(int width, int height, std::string name = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    // width * height * 4 bytes.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // False (and a logged error) when the sizes do not match.
    bool SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
    // (0, 0) is the top-left pixel. Out of range: transparent black / ignored.
    Pixel GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Pixel value);

    // Replaces the contents with a decoded PNG or JPEG image. On failure logs an error, keeps the old
    // contents and answers false.
    bool LoadImage(const std::vector<std::uint8_t>& bytes);
    // A new texture from PNG or JPEG bytes; null (and a logged error) when they cannot be decoded.
    static std::shared_ptr<Texture> Decode(const std::vector<std::uint8_t>& bytes, const std::string& name = {});
    // PNG bytes of the texture; empty (and a logged error) for an empty texture.
    std::vector<std::uint8_t> EncodeToPNG() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace Engine
