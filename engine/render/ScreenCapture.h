#pragma once
// Screen capture of the recorded frame. Nothing is drawn, so the frame is a solid image of the
// frame size in the clear colour; the capture writes it as a PNG (width and height times superSize).
#include <string>

#include "engine/math/Color.h"

namespace Engine {

class ScreenCapture {
public:
    // The recorded frame: size and clear colour (tests and the camera layer set them).
    static void SetFrame(int width, int height, const Color& clear);
    static int FrameWidth();
    static int FrameHeight();
    // Answers false (and logs an error) when the file cannot be written or the size is bad.
    static bool CaptureScreenshot(const std::string& path, int superSize = 1);
    // An RGBA PNG of a solid colour.
    static bool WriteSolidPng(const std::string& path, int width, int height, const Color& color);
};

}  // namespace Engine
