#pragma once
// The UI pass: one canvas's graphics drawn into a frame. A depth-first walk in sibling order over
// the objects active in the hierarchy draws every enabled graphic at its screen rect (world-space
// canvases: its corners projected through the event camera, as a quad without depth test), in its
// shown colour times the groups' alpha, clamped after multiplying with the texel. Masks clip their
// descendants; a nested canvas that overrides sorting is left to its own turn.
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/FrameBuffer.h"

namespace Engine {

class Canvas;
class Graphic;
class Image;
class Sprite;

class CanvasRasterizer {
public:
    struct Drawn {
        const Graphic* graphic = nullptr;
        Rect screenRect;  // screen pixels, y up
    };
    // The canvases drawn over the 3D scene, in drawing order: world-space roots first (creation
    // order), then the screen-space canvases by effective sorting order (ties by creation order).
    static std::vector<Canvas*> WorldCanvases();
    static std::vector<Canvas*> ScreenCanvases();
    // Draws the canvas's graphics; scale is frame pixels per screen pixel. Answers how many graphics
    // were drawn and lists them, in order, when asked.
    static int DrawCanvas(const Canvas& canvas, FrameBuffer& frame, float scale, std::vector<Drawn>* drawn = nullptr);
    // The colour of a sprite without a texture (the placeholder tile's fill).
    static Color PlaceholderColor(const std::string& spriteName);
};

}  // namespace Engine
