#include "engine/render/ScreenCapture.h"

#include <cmath>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wconversion"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace Engine {

namespace {
int g_width = 1280;
int g_height = 720;
Color g_clear = Color::Black();

unsigned char Byte(float v) { return static_cast<unsigned char>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
}  // namespace

void ScreenCapture::SetFrame(int width, int height, const Color& clear) {
    g_width = width;
    g_height = height;
    g_clear = clear;
}
int ScreenCapture::FrameWidth() { return g_width; }
int ScreenCapture::FrameHeight() { return g_height; }

bool ScreenCapture::WriteSolidPng(const std::string& path, int width, int height, const Color& color) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Debug::LogError("[Render] capture size " + std::to_string(width) + "x" + std::to_string(height) +
                        " is not valid");
        return false;
    }
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const unsigned char px[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        for (int c = 0; c < 4; ++c) pixels[i + static_cast<std::size_t>(c)] = px[c];
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        Debug::LogError("[Render] could not write \"" + path + "\"");
        return false;
    }
    return true;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path, int superSize) {
    if (superSize < 1) {
        Debug::LogError("[Render] capture super size " + std::to_string(superSize) + " must be at least 1");
        return false;
    }
    return WriteSolidPng(path, g_width * superSize, g_height * superSize, g_clear);
}

}  // namespace Engine
