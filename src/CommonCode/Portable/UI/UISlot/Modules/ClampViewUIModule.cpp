#include "CommonCode/Portable/UI/UISlot/Modules/ClampViewUIModule.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Screen.h"
#include "engine/time/Time.h"

namespace Patterns::Portable::UI::UISlot::Modules {

Engine::Transform& ClampViewUIModule::Target() {
    if (!target) target = &GetTransform();
    return *target;
}

void ClampViewUIModule::OnCreate() {
    UIModule::OnCreate();
    startPosition = Target().LocalPosition();
}

void ClampViewUIModule::Initialize(Engine::Camera* cam) {
    camera = cam;
    Engine::Vector3 n = planeNormal;
    const float len = n.Magnitude();
    n = len < 0.00001f ? Engine::Vector3(0, 0, 0) : n / len;
    plane.normal = n;
    plane.distance = -Engine::Vector3::Dot(n, Target().Position());
}

void ClampViewUIModule::OnFrame() {
    Engine::Transform& t = Target();
    const float k = std::min(10.0f * Engine::Time::Delta(), 1.0f);
    t.SetLocalPosition(Engine::Vector3::Lerp(t.LocalPosition(), startPosition, k));
    UpdateTarget(t.Position());
}

void ClampViewUIModule::UpdateTarget(const Engine::Vector3& worldPosition) {
    if (!camera) return;
    Engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    screen.x = std::clamp(screen.x, clampMin.x * w, clampMax.x * w);
    screen.y = std::clamp(screen.y, clampMin.y * h, clampMax.y * h);
    const Engine::Ray ray = camera->ScreenPointToRay(screen);
    const float denom = Engine::Vector3::Dot(ray.direction, plane.normal);
    if (denom == 0.0f) return;
    const float enter = -(Engine::Vector3::Dot(ray.origin, plane.normal) + plane.distance) / denom;
    if (!(enter > 0.0f)) return;
    Target().SetPosition(ray.GetPoint(enter));
}

}  // namespace Patterns::Portable::UI::UISlot::Modules
