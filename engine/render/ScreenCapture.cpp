/*
 * Makes images from the current scene or a plain colour and stores them as RGBA PNG files or as a
 * Texture. The frame's size and clear colour are not kept here: setter and getters pass straight
 * through to Screen and Camera. A screenshot scales the screen size, has FrameDrawing draw at that
 * size and hands the result to WritePng. The size is checked before any pixels are allocated,
 * drawn or written, and a refusal is logged and answered with false or null.
 */
#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/render/FrameDrawing.h"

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
// Clamping comes first because the cast keeps only the low eight bits: 1.2 would become 306 and
// wrap to 50. Halves round away from zero, so 0.5 gives 127.5 and then 128.
unsigned char Byte(float v) { return static_cast<unsigned char>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

// The upper limit also keeps byte counts within an int: 16384 x 16384 x 4 is 2^30.
bool ValidSize(int width, int height) {
    if (width > 0 && height > 0 && width <= 16384 && height <= 16384) return true;
    Debug::LogError("[Render] capture size " + std::to_string(width) + "x" + std::to_string(height) + " is not valid");
    return false;
}

// RGBA rows of one colour.
std::vector<unsigned char> SolidPixels(int width, int height, const Color& color) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const unsigned char px[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        for (std::size_t c = 0; c < 4; ++c) pixels[i + c] = px[c];
    return pixels;
}
}  // namespace

void ScreenCapture::SetFrame(int width, int height, const Color& clear) {
    Screen::SetResolution(width, height, Screen::FullScreen());
    Camera::SetDefaultBackground(clear);
}
int ScreenCapture::FrameWidth() { return Screen::Width(); }
int ScreenCapture::FrameHeight() { return Screen::Height(); }
Color ScreenCapture::ClearColor() { return Camera::DefaultBackground(); }

bool ScreenCapture::WriteSolidPng(const std::string& path, int width, int height, const Color& color) {
    if (!ValidSize(width, height)) return false;
    std::vector<unsigned char> pixels = SolidPixels(width, height, color);
    // The last argument is the row stride in bytes; rows are packed with no padding, so it is four
    // times the width.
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
    // Multiplied in 64 bits, since screen size times superSize can exceed an int.
    const long long width = static_cast<long long>(FrameWidth()) * superSize;
    const long long height = static_cast<long long>(FrameHeight()) * superSize;
    // Capped before narrowing so that a huge size stays too big and is refused. Without the cap,
    // 1024 x 4194305 would narrow to 1024 and pass the check.
    if (!ValidSize(static_cast<int>(std::min(width, 1LL << 20)), static_cast<int>(std::min(height, 1LL << 20))))
        return false;
    return WritePng(path, FrameDrawing::Draw(static_cast<int>(width), static_cast<int>(height)));
}

bool ScreenCapture::WritePng(const std::string& path, const FrameBuffer& frame) {
    if (!ValidSize(frame.Width(), frame.Height())) return false;
    if (!stbi_write_png(path.c_str(), frame.Width(), frame.Height(), 4, frame.Pixels().data(), frame.Width() * 4)) {
        Debug::LogError("[Render] could not write \"" + path + "\"");
        return false;
    }
    return true;
}

std::shared_ptr<Texture> ScreenCapture::ReadPixels(const RenderTexture& source) {
    if (!ValidSize(source.width, source.height)) return nullptr;
    auto picture = std::make_shared<Texture>(source.width, source.height, source.name);
    // A target not yet rendered into returns here, before anything is drawn, with the picture as
    // its constructor left it.
    if (source.renderCount == 0) return picture;
    picture->SetPixels(source.width, source.height, FrameDrawing::DrawTarget(source).Pixels());
    return picture;
}

}  // namespace Engine
