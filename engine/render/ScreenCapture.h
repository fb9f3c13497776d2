#pragma once
// Screen capture: the frame drawn now (engine/render/FrameDrawing.h) at the screen's size
// (engine/camera/Screen.h) times superSize, written as a PNG. The clear colour is what the frame
// starts in and what a camera with no background colour of its own clears to. A render texture reads
// back as what the cameras targeting it see.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/resources/Texture.h"

namespace Engine {

struct RenderTexture;
class FrameBuffer;

class ScreenCapture {
public:
    // The recorded frame: the screen's size and a clear colour. SetFrame sets the screen resolution
    // (keeping its full-screen flag) and the colour.
    static void SetFrame(int width, int height, const Color& clear);
    static int FrameWidth();
    static int FrameHeight();
    static Color ClearColor();
    // Answers false (and logs an error) when the file cannot be written or the size is bad.
    static bool CaptureScreenshot(const std::string& path, int superSize = 1);
    // A new picture of the texture's size holding what the cameras targeting it see once one has
    // rendered into it, transparent black before. Null (with an error) for a size outside 1..16384.
    static std::shared_ptr<Texture> ReadPixels(const RenderTexture& source);
    // An RGBA PNG of a solid colour.
    static bool WriteSolidPng(const std::string& path, int width, int height, const Color& color);
    // The frame as a PNG file (false, with an error, when it cannot be written).
    static bool WritePng(const std::string& path, const FrameBuffer& frame);
};

}  // namespace Engine
