#include "CommonCode/Portable/Cameras/CameraRotationShake.h"

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Cameras {

ENGINE_TYPE(CameraRotationShake, "Patterns.Portable.Cameras.CameraRotationShake")
    .Base<Patterns::Modularity::SerializableMonoModule>();

namespace {

float Fraction(float part, float duration) { return duration > 0.0f ? Engine::Mathf::Clamp01(part / duration) : 1.0f; }

float Within(float limit) { return Engine::Random::Range(-limit, limit); }

}  // namespace

void CameraRotationShake::OnCreate() {
    SerializableMonoModule::OnCreate();
    _timer = Engine::Time::GameTime() - ShakeDuration;
    _defaultQuaternion = GetTransform().LocalRotation();
}

void CameraRotationShake::Shake() { _timer = Engine::Time::GameTime(); }

void CameraRotationShake::Shake(float forceModifier, float duration) {
    _modifier = forceModifier;
    ShakeDuration = duration;
    Shake();
}

float CameraRotationShake::Progress() const { return Fraction(Engine::Time::GameTime() - _timer, ShakeDuration); }

float CameraRotationShake::InvertedProgress() const {
    return Fraction(_timer + ShakeDuration - Engine::Time::GameTime(), ShakeDuration);
}

bool CameraRotationShake::IsShaking() const { return Engine::Time::GameTime() < _timer + ShakeDuration; }

void CameraRotationShake::OnFrame() {
    if (!IsShaking()) return;
    const Engine::Vector3 limit = limits * (_modifier * InvertedProgress());
    GetTransform().SetLocalRotation(_defaultQuaternion *
                                    Engine::Quaternion::Euler(Within(limit.x), Within(limit.y), Within(limit.z)));
}

}  // namespace Patterns::Portable::Cameras
