#pragma once
// Draws the frame on demand (never per frame: a run that reads no picture pays nothing). The frame
// starts in the clear colour; every enabled camera on an active object that renders to the screen
// draws, by depth and then creation order (each clearing per its flags); then the world-space
// canvases through their event camera; then the screen-space canvases by effective sorting order,
// ties by creation order.
#include <memory>
#include <vector>

#include "engine/render/CanvasRasterizer.h"
#include "engine/render/FrameBuffer.h"

namespace Engine {

struct RenderTexture;

struct FrameStats {
    int width = 0, height = 0;
    int cameras = 0;
    int canvases = 0;
    int graphics = 0;
};

class FrameDrawing {
public:
    // The frame at that size (the screen's picture scaled: a supersized capture draws the same view
    // with more pixels). The drawn graphics of the screen-space canvases are listed when asked.
    static FrameBuffer Draw(int width, int height, std::vector<CanvasRasterizer::Drawn>* screenGraphics = nullptr);
    // What the cameras whose target is that texture see, at the texture's size.
    static FrameBuffer DrawTarget(const RenderTexture& target);
    // The screen cameras in drawing order.
    static std::vector<class Camera*> ScreenCameras();
    // What the last Draw drew.
    static const FrameStats& LastStats();
};

}  // namespace Engine
