#pragma once
// The device screen as the game sees it: size in pixels and dots per inch. Headless values default to
// 1920 x 1080 at 160 dpi; tests and the session runner set them.
namespace Engine {

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static bool FullScreen();
    // Sizes below 1 pixel are refused (logged) and change nothing.
    static void SetResolution(int width, int height, bool fullScreen = true);
    static void SetDpi(float dpi);
    // Back to 1920 x 1080, 160 dpi, full screen.
    static void ResetDefaults();

    static constexpr int DefaultWidth = 1920;
    static constexpr int DefaultHeight = 1080;
    static constexpr float DefaultDpi = 160.0f;
};

}  // namespace Engine
