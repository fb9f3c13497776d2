#pragma once
// A 2D edge collider along the screen's border: the screen corners (bottom-left, top-left,
// top-right, bottom-right, bottom-left again) at `Distance` in front of the camera, flattened to
// z = 0 in the world and taken into the object's local space. The perspective form then moves the
// object to `Distance` in front of the camera. Without a camera, or with one of the other projection
// for the form asked, it logs an error and the collider keeps its points.
#include <optional>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace Tools::Placement {

class ScreenEdgeColliders : public Engine::Component {
public:
    void OnCreate() override { Calculate(); }
    // Editor reset: the camera of its own object when none is set.
    void Reset();
    // After each editor change: Distance within the camera's near..far clip range, then Calculate().
    void OnValidate();
    // The orthographic or the perspective form, by the camera's projection.
    void Calculate();
    // False (logged) for a perspective camera.
    bool CalculateOrthographic();
    // False (logged) for an orthographic camera.
    bool CalculatePerspective();

    // The edge collider of its own object, added when it has none.
    Engine::EdgeCollider2D* EdgeCollider();

    Engine::Ref<Engine::Camera> ReferencedCamera;
    float Distance = 10.0f;

private:
    // The five corner points, or none (logged) without a camera.
    std::optional<std::vector<Engine::Vector2>> CornerPoints() const;

    Engine::Ref<Engine::EdgeCollider2D> _edge;
};

}  // namespace Tools::Placement
