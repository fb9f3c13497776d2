#pragma once
// A camera: a pinhole (or orthographic) projection looking along its transform's forward axis, with
// its transform's up axis as screen up. Screen points are pixels from the bottom-left corner, with z
// the distance in front of the camera along its forward axis. A render into a target is recorded;
// the picture is drawn when someone reads it (engine/render/FrameDrawing.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Colour formats of render targets (ARGB32: 8 bits per channel).
enum class RenderTextureFormat { ARGB32 = 0, Default = 7 };

// A render target record: a size, its depth-buffer bits and colour format, and a count of renders
// made into it.
struct RenderTexture {
    std::string name;
    int width = 256;
    int height = 256;
    int depth = 24;
    RenderTextureFormat format = RenderTextureFormat::ARGB32;
    int renderCount = 0;
};

// What a camera clears before it draws: the sky gradient, its background colour, only the depth
// buffer, or nothing.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    // The first enabled camera (on an active object) tagged "MainCamera", or null.
    static Camera* Main();
    // Every enabled camera on an active object, in creation order.
    static std::vector<Camera*> AllCameras();

    // Vertical field of view in degrees.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float v) { near_ = v; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float v) { far_ = v; }
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool v) { orthographic_ = v; }
    // Half the view height in world units.
    float OrthographicSize() const { return orthoSize_; }
    void SetOrthographicSize(float v) { orthoSize_ = v; }
    float Depth() const { return depth_; }
    void SetDepth(float v) { depth_ = v; }

    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    // The camera's own background colour once set, else the default background (the frame's clear
    // colour, set through engine/render/ScreenCapture.h).
    Color BackgroundColor() const { return hasBackground_ ? background_ : DefaultBackground(); }
    void SetBackgroundColor(const Color& c) {
        background_ = c;
        hasBackground_ = true;
    }
    static Color DefaultBackground();
    static void SetDefaultBackground(const Color& c);
    // The layers the camera draws (bit n for layer n); all by default.
    std::int32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::int32_t mask) { cullingMask_ = mask; }

    // Renders into this target instead of the screen; its size becomes the pixel size.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // Renders once (into the target, when one is set): counted, then rendered through the pipeline
    // with the camera's render hooks around it (engine/camera/CameraRenderHooks.h).
    void Render();
    int RenderCount() const { return renderCount_; }

    // Projection. Viewport points run 0..1 from the bottom-left; z is the depth in front of the camera.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // A ray from the near plane through the point (perspective: away from the camera position;
    // orthographic: along the forward axis).
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector2& screen) const { return ScreenPointToRay(Vector3(screen.x, screen.y, 0)); }

private:
    // Half extents of the view at depth 1 (perspective) or of the whole view (orthographic).
    Vector2 HalfExtents() const;

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    bool orthographic_ = false;
    float orthoSize_ = 5.0f;
    float depth_ = 0.0f;
    std::shared_ptr<RenderTexture> target_;
    int renderCount_ = 0;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color background_;
    bool hasBackground_ = false;
    std::int32_t cullingMask_ = -1;
};

}  // namespace Engine
