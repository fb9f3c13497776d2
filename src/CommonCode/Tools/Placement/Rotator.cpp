/*
 * Turns the object a little each frame and, when mirroring, adds up the signed y angle to know
 * when to reverse. Skip holds the remaining pause and RotationFactor the direction; SyncStart
 * resets both.
 */
#include "CommonCode/Tools/Placement/Rotator.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Placement {

ENGINE_TYPE(Rotator, "Tools.Placement.Rotator");

void Rotator::OnFrame() {
    const float dt = Engine::Time::Delta();
    // Tested before _isPaused, so the wait runs down even while paused.
    if (Skip > 0.0f) {
        Skip -= dt;
        return;
    }
    if (_isPaused) return;
    GetTransform().Rotate(RotationSpeed * RotationFactor * dt);
    if (RotationMirror <= 0.0f) return;
    // Only y speed counts towards the swing: at 30 degrees per second a RotationMirror of 90 takes
    // 3 seconds.
    RotationMirrorCurrent += RotationSpeed.y * RotationFactor * dt;
    if (std::fabs(RotationMirrorCurrent) >= RotationMirror) {
        RotationMirrorCurrent = 0.0f;
        RotationFactor = RotationFactor >= 0.0f ? -1.0f : 1.0f;
        LastRotation = GetTransform().Rotation();
        Skip = MirrorPause;
    }
}

void Rotator::SyncStart(float time) {
    Timer = time;
    RotationMirrorCurrent = RotationSpeed.y * time;
    RotationOffset += RotationSpeed * time;
    const Engine::Quaternion start = Engine::Quaternion::Euler(RotationOffset);
    GetTransform().SetRotation(start);
    LastRotation = start;
    Skip = 0.0f;
    RotationFactor = 1.0f;
}

}  // namespace Tools::Placement
