/*
 * Runs a fading rotation shake from a start time and a duration, with no state flag of its own.
 * Shake() only stamps the start; OnFrame() asks ShakeProgress whether that window is still open
 * and, if so, writes a fresh random turn. OnCreate() must have stored the rest rotation first, as
 * every frame is built on it.
 */
#include "CommonCode/Portable/Cameras/CameraRotationShake.h"

#include <cmath>

#include "CommonCode/Portable/Cameras/ShakeProgress.h"
#include "CommonCode/Portable/Extensions/QuaternionExtensions.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Cameras {

ENGINE_TYPE(CameraRotationShake, "Patterns.Portable.Cameras.CameraRotationShake")
    .Base<Patterns::Modularity::SerializableMonoModule>();

namespace {

// A uniformly random rotation held within +-limit degrees about each local axis. A draw at a half
// turn (w = 0) cannot be measured that way and counts as no turn.
Engine::Quaternion LimitedRandomRotation(const Engine::Vector3& limit) {
    const Engine::Quaternion q =
        Extensions::QuaternionExtensions::ClampAxis(Engine::Random::RotationUniform(), limit).Normalized();
    const bool finite = std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
    return finite ? q : Engine::Quaternion::Identity();
}

}  // namespace

void CameraRotationShake::OnCreate() {
    SerializableMonoModule::OnCreate();
    // Back-dating the start by a whole duration puts the end of the window at this moment, so no
    // shake runs on creation.
    _timer = Engine::Time::GameTime() - ShakeDuration;
    _defaultQuaternion = GetTransform().LocalRotation();
}

void CameraRotationShake::Shake() { _timer = Engine::Time::GameTime(); }

void CameraRotationShake::Shake(float forceModifier, float duration) {
    _modifier = forceModifier;
    ShakeDuration = duration;
    Shake();
}

float CameraRotationShake::Progress() const { return ShakeProgress::Progress(_timer, ShakeDuration); }

float CameraRotationShake::InvertedProgress() const { return ShakeProgress::Inverted(_timer, ShakeDuration); }

bool CameraRotationShake::IsShaking() const { return ShakeProgress::Running(_timer, ShakeDuration); }

void CameraRotationShake::OnFrame() {
    if (!IsShaking()) return;
    // With limits.z 5, strength 2 and a quarter of the duration gone, z is held to 5 x 2 x 0.75 =
    // 7.5 degrees.
    const Engine::Vector3 limit = limits * (_modifier * InvertedProgress());
    // Built from the rest rotation, not the current one, so the random turns do not add up.
    GetTransform().SetLocalRotation(_defaultQuaternion * LimitedRandomRotation(limit));
}

}  // namespace Patterns::Portable::Cameras
