/*
 * Follows a target by easing the camera toward a point set back along its own view direction.
 */
#include "CommonCode/Portable/Cameras/CameraTarget.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace Patterns::Portable::Cameras {

void CameraTarget::OnCreate() { _transform = &GetTransform(); }

void CameraTarget::SetFocus(const Engine::Vector3& target) {
    NeedPosition.x = target.x;
    NeedPosition.z = target.z;
}

void CameraTarget::OnFrame() {
    const Engine::Transform* target = _target.Get();
    Engine::Transform* own = _transform ? _transform.Get() : &GetTransform();
    if (!target) return;
    Engine::Vector3 p = target->Position();
    // The box holds the target's point before Offset is added, so Offset can carry the result
    // outside it: x 50 is held to 100, and an Offset.x of -20 then gives 80.
    if (Clamp) {
        const auto hold = [](float v, float lo, float hi) { return Engine::Mathf::Clamp(v, lo, hi); };
        p = {hold(p.x, ClampRoot.x, ClampSize.x), hold(p.y, ClampRoot.y, ClampSize.y),
             hold(p.z, ClampRoot.z, ClampSize.z)};
    }
    NeedPosition = p + Offset;
    const Engine::Vector3 goal = NeedPosition - own->Forward() * Hieght.Value();
    // At LerpSpeed 10, a 0.02 s frame covers a fifth of the remaining way.
    own->SetPosition(Engine::Vector3::Lerp(own->Position(), goal, Engine::Time::Delta() * LerpSpeed));
}

}  // namespace Patterns::Portable::Cameras
