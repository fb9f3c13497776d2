#pragma once
// Screen capture of the recorded frame. Nothing is drawn, so the frame is a solid image of the
// screen's size (engine/camera/Screen.h) in the clear colour; the capture writes it as a PNG (width
// and height times superSize). A render texture reads back as that frame at the texture's size.
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/resources/Texture.h"

namespace Engine {

struct RenderTexture;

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
    // A new picture of the texture's size holding what cameras rendered into it: the frame's clear
    // colour once one has, transparent black before. Null (with an error) for a size outside 1..16384.
    static std::shared_ptr<Texture> ReadPixels(const RenderTexture& source);
    // An RGBA PNG of a solid colour.
    static bool WriteSolidPng(const std::string& path, int width, int height, const Color& color);
};

}  // namespace Engine
