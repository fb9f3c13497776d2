/*
 * Shakes a position around a rest point captured when the shake starts. Each frame writes rest
 * plus a new offset, so offsets do not add up, and the next Shake() first undoes whatever was left
 * behind.
 */
#include "CommonCode/Portable/Cameras/PositionShake.h"

#include "CommonCode/Portable/Cameras/ShakeProgress.h"
#include "engine/random/Random.h"

namespace Patterns::Portable::Cameras {

void PositionShake::Shake() { Shake(1.0f, ShakeDuration); }

void PositionShake::Shake(float forceModifier, float duration) {
    // "Ran before" is any start at all: a first shake at game time 0 is restored as well.
    if (_timer != std::numeric_limits<float>::lowest()) Clear();
    _modifier = forceModifier;
    ShakeDuration = duration;
    _timer = Engine::Time::GameTime();
    // Must follow Clear(): otherwise the last offset of the earlier shake would become part of the
    // rest position, and repeated shakes would drift.
    _startPosition = Target().LocalPosition();
}

void PositionShake::Clear() { Target().SetLocalPosition(_startPosition); }

float PositionShake::Progress() const { return ShakeProgress::Progress(_timer, ShakeDuration); }
float PositionShake::InvercedProgress() const { return ShakeProgress::Inverted(_timer, ShakeDuration); }

void PositionShake::OnFrame() {
    if (!ShakeProgress::Running(_timer, ShakeDuration)) return;
    // With limits of 0.2, strength 1 and half the duration gone, each axis is held to 0.1; a drawn
    // 0.6 then becomes 0.1.
    const Engine::Vector3 limit = limits * (_modifier * InvercedProgress());
    const Engine::Vector3 v = Engine::Random::InsideUnitSphere();
    using Engine::Mathf::Clamp;
    Target().SetLocalPosition(_startPosition + Engine::Vector3(Clamp(v.x, -limit.x, limit.x),
                                                               Clamp(v.y, -limit.y, limit.y),
                                                               Clamp(v.z, -limit.z, limit.z)));
}

}  // namespace Patterns::Portable::Cameras
