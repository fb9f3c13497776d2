#pragma once
// The 3D pass: what one camera sees, rasterized into a frame. Flat-shaded triangles, depth-tested,
// no textures and no shadows. Meshes of enabled mesh renderers (skinned ones unposed) draw in their
// first material's colour; objects without any renderer draw their solid colliders, coloured by layer
// (the "Water" layer translucent blue) or by a hue hashed from the object's name, so a world built
// without meshes is still seen. Material queues from 3000 up, and water, draw after the opaque
// triangles, blended and without writing depth.
#include <cstdint>
#include <string>

#include "engine/math/Color.h"

namespace Engine {

class Camera;
class FrameBuffer;

class SceneRasterizer {
public:
    // Clears the frame as the camera's clear flags say, then draws the scene. The projection takes
    // the frame's own size (a supersized capture sees the same view).
    static void DrawCamera(const Camera& camera, FrameBuffer& frame);
    // The sky the camera clears to: from the top colour at the top of the view down to the horizon
    // colour at the horizon line of the camera's pitch, the horizon colour below it.
    static void ClearToSky(const Camera& camera, FrameBuffer& frame);

    static constexpr Color SkyTop{0.53f, 0.71f, 0.92f, 1.0f};
    static constexpr Color SkyHorizon{0.85f, 0.9f, 0.95f, 1.0f};
    static constexpr Color WaterColor{0.1f, 0.35f, 0.6f, 0.7f};
    static constexpr Color SandColor{0.76f, 0.7f, 0.5f, 1.0f};
    static constexpr Color GrassColor{0.35f, 0.55f, 0.25f, 1.0f};
    static constexpr Color RockColor{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr int TransparentQueue = 3000;

    // The 32-bit FNV-1a hash of the bytes.
    static std::uint32_t Fnv1a(const std::string& text);
    // The colour of hue h (0..1), saturation s and value v.
    static Color FromHsv(float h, float s, float v);
    // A stable colour for a name: hue from its hash, saturation 0.35, value 0.75.
    static Color NameColor(const std::string& name);
};

}  // namespace Engine
