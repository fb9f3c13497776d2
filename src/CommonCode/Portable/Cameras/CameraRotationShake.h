#pragma once
// Shakes its object's local rotation for a while (the player's camera on hits and blocks).
//
// - Created: no shake runs (`_timer` = now - ShakeDuration); the local rotation is the rest rotation.
// - Shake(): restarts the shake with the current strength and duration; Shake(force, duration) with
//   these. A shake that is running starts over.
// - Every frame while now < `_timer` + ShakeDuration: the local rotation is the rest rotation turned
//   by a uniformly random rotation held (QuaternionExtensions::ClampAxis) within +-(limits x `_modifier` x
//   InvertedProgress) degrees per axis, so it fades to nothing over its duration. Afterwards the rotation stays as the
//   last frame set it.
// Times are game time (scaled).
#include "CommonCode/Patterns/Modularity/SerializableMonoModule.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Patterns::Portable::Cameras {

class CameraRotationShake : public Patterns::Modularity::SerializableMonoModule {
public:
    void Shake();
    void Shake(float forceModifier, float duration);
    // clamp01((now - _timer) / ShakeDuration) and clamp01((_timer + ShakeDuration - now) / ShakeDuration).
    float Progress() const;
    float InvertedProgress() const;
    bool IsShaking() const;
    float Modifier() const { return _modifier; }

    void OnCreate() override;
    void OnFrame() override;

    // Scene data.
    Engine::Vector3 limits{0.0f, 0.0f, 5.0f};
    float ShakeDuration = 1.0f;

private:
    float _timer = -1.0f;
    float _modifier = 1.0f;
    Engine::Quaternion _defaultQuaternion = Engine::Quaternion::Identity();
};

}  // namespace Patterns::Portable::Cameras
