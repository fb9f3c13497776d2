/*
 * Keeps the screen's size, dpi and full-screen flag in one process-wide state that the getters
 * read and the setters change.
 */
#include "engine/camera/Screen.h"

#include <string>

#include "engine/log/Debug.h"

namespace Engine {
namespace {
struct ScreenState {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    float dpi = Screen::DefaultDpi;
    bool fullScreen = true;
};
ScreenState& State() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }
bool Screen::FullScreen() { return State().fullScreen; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Tested before any write, so a refused call such as 0x1080 leaves the old size and the old
    // full-screen flag in place.
    if (width < 1 || height < 1) {
        Debug::LogError("Screen.SetResolution: invalid size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    State().width = width;
    State().height = height;
    State().fullScreen = fullScreen;
}

void Screen::SetDpi(float dpi) { State().dpi = dpi; }

void Screen::ResetDefaults() { State() = ScreenState{}; }

}  // namespace Engine
