/*
 * Holds an image as packed RGBA bytes and converts it from PNG or JPEG data, and back to PNG,
 * through stb. The constructor, SetPixels and LoadImage each set width_, height_ and pixels_
 * together, so the buffer keeps width * height * 4 bytes, which the pixel accessors and the
 * encoder rely on. Input is checked before a member changes, so a rejected call leaves the texture
 * as it was.
 */
#include "engine/resources/Texture.h"

#include <climits>

#include "engine/log/Debug.h"

// The one place the image codecs are compiled.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace Engine {

namespace {
bool IsPng(const std::vector<std::uint8_t>& b) {
    static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // Tested first so that the eight reads below stay inside the vector.
    if (b.size() < 8) return false;
    for (int i = 0; i < 8; ++i)
        if (b[i] != sig[i]) return false;
    return true;
}
bool IsJpeg(const std::vector<std::uint8_t>& b) {
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

// Write callback for stb: appends each piece of encoded data to the vector that EncodeToPNG passes
// as context.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    auto* p = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}
}  // namespace

Texture::Texture(int width, int height, std::string name) : Object(std::move(name)) {
    // A negative size leaves the default 0x0 texture without pixels.
    if (width < 0 || height < 0) {
        Debug::LogError("Texture size cannot be negative");
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

bool Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    // The signs are tested first because a negative value cast to size_t becomes huge. A 2x3 image
    // needs exactly 2 * 3 * 4 = 24 bytes.
    if (width < 0 || height < 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Debug::LogError("Texture pixels do not match the size " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    return true;
}

Texture::Pixel Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Rows follow one another without padding: in a texture 4 wide, pixel (1, 2) starts at byte (2
    // * 4 + 1) * 4 = 36.
    std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Texture::SetPixel(int x, int y, Pixel value) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    for (int k = 0; k < 4; ++k) pixels_[i + k] = value[k];
}

bool Texture::LoadImage(const std::vector<std::uint8_t>& bytes) {
    if (!IsPng(bytes) && !IsJpeg(bytes)) {
        Debug::LogError("Texture '" + Name() + "' cannot load the image: the bytes are not PNG or JPEG");
        return false;
    }
    // stb takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        Debug::LogError("Texture '" + Name() + "' cannot load the image: too large");
        return false;
    }
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb deliver RGBA whatever the file holds; channels only receives the
    // file's own count.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        const char* reason = stbi_failure_reason();
        Debug::LogError("Texture '" + Name() + "' cannot load the image: " + (reason ? reason : "decode failed"));
        return false;
    }
    std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    pixels_.assign(data, data + size);
    // The decoded buffer belongs to stb and is released by its own function once copied.
    stbi_image_free(data);
    width_ = w;
    height_ = h;
    return true;
}

std::shared_ptr<Texture> Texture::Decode(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    auto t = std::make_shared<Texture>(0, 0, name);
    if (!t->LoadImage(bytes)) return nullptr;
    return t;
}

std::vector<std::uint8_t> Texture::EncodeToPNG() const {
    std::vector<std::uint8_t> out;
    if (width_ <= 0 || height_ <= 0) {
        Debug::LogError("Texture '" + Name() + "' is empty: nothing to encode");
        return out;
    }
    if (!stbi_write_png_to_func(AppendBytes, &out, width_, height_, 4, pixels_.data(), width_ * 4)) {
        Debug::LogError("Texture '" + Name() + "' could not be encoded as PNG");
        // Drops pieces already written, so that a failure gives an empty result.
        out.clear();
    }
    return out;
}

}  // namespace Engine
