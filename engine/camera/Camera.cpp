/*
 * Finds active cameras and converts points between world, viewport and screen space. Viewport
 * space is the hub: the screen conversions scale by the pixel size, and the world conversions use
 * the transform and HalfExtents. The pixel size comes from the target texture when one is set,
 * else from the screen, so changing the target changes the aspect and the results of the
 * conversions.
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include "engine/camera/CameraRenderHooks.h"
#include "engine/camera/Screen.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {
Color g_defaultBackground = Color::Black();
}

Color Camera::DefaultBackground() { return g_defaultBackground; }
void Camera::SetDefaultBackground(const Color& c) { g_defaultBackground = c; }

Camera* Camera::Main() {
    if (!Runtime::HasCurrent()) return nullptr;
    for (Camera* c : Runtime::Current().FindObjectsOfType<Camera>())
        if (c->IsActiveAndEnabled() && c->Owner()->CompareTag(MainCameraTag)) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    if (!Runtime::HasCurrent()) return out;
    for (Camera* c : Runtime::Current().FindObjectsOfType<Camera>())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    return out;
}

void Camera::SetFieldOfView(float degrees) {
    // The negated test also refuses NaN. Both limits are excluded because 0 gives a view of no
    // size, which the projection divides by, and 180 makes the tangent in HalfExtents blow up.
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        Debug::LogError("Camera.SetFieldOfView: field of view must lie between 0 and 180 degrees", this);
        return;
    }
    fieldOfView_ = degrees;
}

int Camera::PixelWidth() const { return target_ ? target_->width : Screen::Width(); }
int Camera::PixelHeight() const { return target_ ? target_->height : Screen::Height(); }
float Camera::Aspect() const {
    int h = PixelHeight();
    // A height of 0 gives a square aspect instead of a division by zero.
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

void Camera::Render() {
    // Counting comes before the hooks, so code they run already sees the new counts.
    ++renderCount_;
    if (target_) ++target_->renderCount;
    CameraRenderHooks::Render(*this);
}

Vector2 Camera::HalfExtents() const {
    // At 60 degrees the half height is tan(30°), about 0.577; a 1920 by 1080 view then has a half
    // width of about 1.026.
    float halfH = orthographic_ ? orthoSize_ : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    return {halfH * Aspect(), halfH};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Transform& t = GetTransform();
    // The inverse rotation brings the offset into camera space, where z is the depth along the
    // forward axis.
    Vector3 local = Quaternion::Inverse(t.Rotation()) * (world - t.Position());
    Vector2 h = HalfExtents();
    float sx = local.x, sy = local.y;
    if (!orthographic_) {
        // A point on the camera plane has no projection; keep it finite at the smallest depth.
        float z = std::fabs(local.z) < 1e-6f ? (local.z < 0.0f ? -1e-6f : 1e-6f) : local.z;
        sx /= z;
        sy /= z;
    }
    // With 90 degrees and a square view, local (1, 0, 2) gives x = 0.5 + 0.5 / 2 = 0.75, y = 0.5
    // and z = 2. Points behind the camera come out mirrored in perspective, so check for a
    // negative z.
    return {0.5f + sx / (2.0f * h.x), 0.5f + sy / (2.0f * h.y), local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& vp) const {
    Transform& t = GetTransform();
    Vector2 h = HalfExtents();
    float lx = (vp.x - 0.5f) * 2.0f * h.x;
    float ly = (vp.y - 0.5f) * 2.0f * h.y;
    if (!orthographic_) {
        // Undoes the perspective divide: viewport x 0.75 at depth 2 in that same view gives 0.5 *
        // 2 = 1. At depth 0 every viewport point lands on the camera position.
        lx *= vp.z;
        ly *= vp.z;
    }
    return t.Position() + t.Rotation() * Vector3(lx, ly, vp.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& vp) const {
    return {vp.x * static_cast<float>(PixelWidth()), vp.y * static_cast<float>(PixelHeight()), vp.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& sp) const {
    return {sp.x / static_cast<float>(PixelWidth()), sp.y / static_cast<float>(PixelHeight()), sp.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& vp) const {
    // The depth is replaced by the near plane, so the z passed in has no effect on the ray.
    Vector3 onNear = ViewportToWorldPoint(Vector3(vp.x, vp.y, near_));
    if (orthographic_) return Ray(onNear, GetTransform().Forward());
    // The direction runs from the camera position to the near point, so a perspective ray needs a
    // near distance other than 0.
    return Ray(onNear, onNear - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace Engine
