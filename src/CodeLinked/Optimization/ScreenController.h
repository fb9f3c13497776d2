#pragma once
// The screen size when the resolution manager was created. Scaling the screen itself is not done:
// the render scale of the pipeline does the work.
#include "engine/camera/Screen.h"

namespace CodeLinked::Optimization {

class ScreenController {
public:
    ScreenController() : _defaultWidth(Engine::Screen::Width()), _defaultHeight(Engine::Screen::Height()) {}

    int DefaultWidth() const { return _defaultWidth; }
    int DefaultHeight() const { return _defaultHeight; }
    // Does nothing.
    void SetScale(float) {}

private:
    int _defaultWidth;
    int _defaultHeight;
};

}  // namespace CodeLinked::Optimization
