#pragma once
// The two fractions of a shake that started at game time `timer` and lasts `duration` seconds:
// clamp01((now - timer) / duration) and clamp01((timer + duration - now) / duration). A duration of
// 0 or less counts as over (1 and 0).
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace Patterns::Portable::Cameras::ShakeProgress {

inline float Fraction(float part, float duration) {
    return duration > 0.0f ? Engine::Mathf::Clamp01(part / duration) : (part > 0.0f ? 1.0f : 0.0f);
}
inline float Progress(float timer, float duration) { return Fraction(Engine::Time::GameTime() - timer, duration); }
inline float Inverted(float timer, float duration) {
    return duration > 0.0f ? Fraction(timer + duration - Engine::Time::GameTime(), duration) : 0.0f;
}
inline bool Running(float timer, float duration) { return Engine::Time::GameTime() < timer + duration; }

}  // namespace Patterns::Portable::Cameras::ShakeProgress
