/*
 * Composes pictures on request by handing sorted cameras, and for the screen also canvases, to
 * their rasterizers over one buffer. Draw serves the screen and replaces the shared counters that
 * LastStats returns; DrawTarget serves a single render texture and leaves those counters alone.
 */
#include "engine/render/FrameDrawing.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/render/SceneRasterizer.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {
FrameStats g_stats;

std::vector<Camera*> ByDepth(std::vector<Camera*> cameras) {
    // The sort is stable, so cameras of equal depth keep their order from Camera::AllCameras().
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}
}  // namespace

std::vector<Camera*> FrameDrawing::ScreenCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Camera::AllCameras())
        if (!c->TargetTexture()) out.push_back(c);
    return ByDepth(std::move(out));
}

FrameBuffer FrameDrawing::Draw(int width, int height, std::vector<CanvasRasterizer::Drawn>* screenGraphics) {
    FrameBuffer frame(width, height, Camera::DefaultBackground());
    FrameStats stats;
    stats.width = width;
    stats.height = height;
    // The stats are replaced even for an empty buffer, so LastStats then shows the requested size
    // with zero counts.
    if (frame.Width() < 1) {
        g_stats = stats;
        return frame;
    }
    // Frame pixels per screen pixel for the canvases: a 1920-wide frame of a 960-wide screen gives
    // 2. The max avoids dividing by a zero screen width.
    const float scale = static_cast<float>(width) / static_cast<float>(std::max(1, Screen::Width()));
    for (Camera* c : ScreenCameras()) {
        SceneRasterizer::DrawCamera(*c, frame);
        ++stats.cameras;
    }
    for (Canvas* c : CanvasRasterizer::WorldCanvases()) {
        stats.graphics += CanvasRasterizer::DrawCanvas(*c, frame, scale);
        ++stats.canvases;
    }
    for (Canvas* c : CanvasRasterizer::ScreenCanvases()) {
        stats.graphics += CanvasRasterizer::DrawCanvas(*c, frame, scale, screenGraphics);
        ++stats.canvases;
    }
    g_stats = stats;
    return frame;
}

FrameBuffer FrameDrawing::DrawTarget(const RenderTexture& target) {
    FrameBuffer frame(target.width, target.height, Color::Clear());
    // A target with a zero renderCount comes back in the clear colour, with no camera drawn.
    if (frame.Width() < 1 || target.renderCount == 0) return frame;
    std::vector<Camera*> cameras;
    for (Camera* c : Camera::AllCameras())
        if (c->TargetTexture().get() == &target) cameras.push_back(c);
    for (Camera* c : ByDepth(std::move(cameras))) SceneRasterizer::DrawCamera(*c, frame);
    return frame;
}

const FrameStats& FrameDrawing::LastStats() { return g_stats; }

}  // namespace Engine
