#pragma once
// Spins its object about its own axes at RotationSpeed degrees per second. With RotationMirror above
// 0 it swings instead: after turning RotationMirror degrees about y it pauses 0.3 s and turns back,
// and so on. Rotators started with the same SyncStart time stand in step.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Tools::Placement {

class Rotator : public Engine::Component {
public:
    static constexpr float MirrorPause = 0.3f;

    void OnFrame() override;
    // As if it had turned for `time` seconds from RotationOffset: the world rotation is the Euler
    // rotation RotationOffset + RotationSpeed x time (kept in RotationOffset and LastRotation), the
    // swing starts over forwards with RotationSpeed.y x time of it done.
    void SyncStart(float time);

    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool value) { _isPaused = value; }

    Engine::Vector3 RotationOffset;
    Engine::Vector3 RotationSpeed{0, 1, 0};
    float RotationMirrorCurrent = 0.0f;
    float RotationMirror = 0.0f;
    float RotationFactor = 1.0f;
    float Timer = 0.0f;
    Engine::Quaternion LastRotation;
    float Skip = 0.0f;

private:
    bool _isPaused = false;
};

}  // namespace Tools::Placement
