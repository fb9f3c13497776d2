/*
 * Projects the screen corners into the world and hands them to an edge collider as local points.
 * Calculate picks the form by the camera's projection, and both forms get their points from
 * CornerPoints before they touch the collider. A failed calculation therefore neither adds a
 * collider nor changes one.
 */
#include "CommonCode/Tools/Placement/ScreenEdgeColliders.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Placement {

ENGINE_TYPE(ScreenEdgeColliders, "Tools.Placement.ScreenEdgeColliders");

void ScreenEdgeColliders::Reset() {
    if (!ReferencedCamera) ReferencedCamera = GetComponent<Engine::Camera>();
}

void ScreenEdgeColliders::OnValidate() {
    // Without a camera there is no clip range, so Distance stays as entered and Calculate logs the
    // error.
    if (const Engine::Camera* camera = ReferencedCamera.Get())
        Distance = Engine::Mathf::Clamp(Distance, camera->NearClipPlane(), camera->FarClipPlane());
    Calculate();
}

Engine::EdgeCollider2D* ScreenEdgeColliders::EdgeCollider() {
    // A collider already on the object is taken before a new one is added, so repeated
    // calculations do not pile up components.
    if (!_edge) _edge = GetComponent<Engine::EdgeCollider2D>();
    if (!_edge) _edge = Owner()->AddComponent<Engine::EdgeCollider2D>();
    return _edge.Get();
}

void ScreenEdgeColliders::Calculate() {
    const Engine::Camera* camera = ReferencedCamera.Get();
    if (camera && camera->Orthographic())
        CalculateOrthographic();
    else
        CalculatePerspective();  // without a camera: its error
}

std::optional<std::vector<Engine::Vector2>> ScreenEdgeColliders::CornerPoints() const {
    const Engine::Camera* camera = ReferencedCamera.Get();
    if (!camera) {
        Engine::Debug::LogError("Camera not found, failed to create edge colliders", this);
        return std::nullopt;
    }
    const float w = static_cast<float>(camera->PixelWidth()), h = static_cast<float>(camera->PixelHeight());
    // An edge collider is an open chain of segments, so the first corner is repeated to close the
    // bottom side.
    const Engine::Vector2 screen[5] = {{0, 0}, {0, h}, {w, h}, {w, 0}, {0, 0}};
    std::vector<Engine::Vector2> points;
    for (const Engine::Vector2& s : screen) {
        // For a perspective camera the visible area widens with depth, so Distance sets the size
        // of the border.
        const Engine::Vector3 world = camera->ScreenToWorldPoint({s.x, s.y, Distance});
        const Engine::Vector3 local = GetTransform().InverseTransformPoint({world.x, world.y, 0.0f});
        points.emplace_back(local.x, local.y);
    }
    return points;
}

bool ScreenEdgeColliders::CalculateOrthographic() {
    const Engine::Camera* camera = ReferencedCamera.Get();
    // A missing camera passes this test on purpose of the flow below: CornerPoints reports it, so
    // it is logged once and with the right message.
    if (camera && !camera->Orthographic()) {
        Engine::Debug::LogError("Camera is not Orthographic, failed to create edge colliders", this);
        return false;
    }
    auto points = CornerPoints();
    if (!points) return false;
    EdgeCollider()->SetPoints(std::move(*points));
    return true;
}

bool ScreenEdgeColliders::CalculatePerspective() {
    const Engine::Camera* camera = ReferencedCamera.Get();
    if (camera && camera->Orthographic()) {
        Engine::Debug::LogError("Camera is not Perspective, failed to create edge colliders", this);
        return false;
    }
    auto points = CornerPoints();
    if (!points) return false;
    EdgeCollider()->SetPoints(std::move(*points));
    // The camera cannot be null here, because CornerPoints returns points only when there is one.
    GetTransform().SetPosition(camera->GetTransform().TransformPoint(Engine::Vector3::Forward() * Distance));
    return true;
}

}  // namespace Tools::Placement
