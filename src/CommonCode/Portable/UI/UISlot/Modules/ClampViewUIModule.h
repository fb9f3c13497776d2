#pragma once
// A marker that follows a world position on screen, kept inside a screen rectangle: the clamped
// screen point is cast back onto a plane through the marker's start.
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot::Modules {

class ClampViewUIModule : public UIModule {
public:
    using UIModule::Initialize;

    // A plane as a unit normal and the signed distance of the origin.
    struct Plane {
        Engine::Vector3 normal;
        float distance = 0.0f;
    };

    Engine::Ref<Engine::Transform> target;  // this module's own transform when none is set
    Engine::Ref<Engine::Camera> camera;
    Engine::Vector2 clampMin = Engine::Vector2(0, 0);
    Engine::Vector2 clampMax = Engine::Vector2(1, 1);
    Engine::Vector3 planeNormal = Engine::Vector3(0, 1, 0);
    Plane plane;
    Engine::Vector3 startPosition;

    void OnCreate() override;
    void OnFrame() override;
    // Stores the camera; the plane goes through the target's world position.
    void Initialize(Engine::Camera* cam);
    void UpdateTarget(const Engine::Vector3& worldPosition);
    void Clear() override { camera = nullptr; }

private:
    Engine::Transform& Target();
};

}  // namespace Patterns::Portable::UI::UISlot::Modules
