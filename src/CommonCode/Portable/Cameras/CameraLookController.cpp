/*
 * Converts two input axes into a per-frame change of the object's Euler angles.
 */
#include "CommonCode/Portable/Cameras/CameraLookController.h"

#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/time/Time.h"

namespace Patterns::Portable::Cameras {

void CameraLookController::OnFrame() {
    const float x = Engine::VirtualInput::GetAxis(InputXAxis);
    const float y = Engine::VirtualInput::GetAxis(InputYAxis);
    if (x == 0.0f && y == 0.0f) return;
    // With Sensitivity 3, an axis at 1 and a 0.02 s frame, the turn is 0.06 degrees.
    const float k = Engine::Time::Delta() * Sensitivity;
    Engine::Transform& own = GetTransform();
    own.SetEulerAngles(own.EulerAngles() + Engine::Vector3(-y * k, x * k, 0.0f));
}

}  // namespace Patterns::Portable::Cameras
