#pragma once
// Emitting particles along a path: the system is moved in steps of s = 1 / (rate over distance) and
// emits one particle per step, so a trail looks the same at any speed. A rate that is not above 0
// (or not a number) gives one step over the whole path.
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

namespace Extensions {

class ParticleSystemExtension {
public:
    // Emits where the system stands, then after each step toward `position`; ends there.
    static void MoveAndEmit(Engine::ParticleSystem& system, const Engine::Vector3& position);
    // Emits before each step along `direction` and once more at its end, where the system ends.
    static void MoveDirectionAndEmit(Engine::ParticleSystem& system, const Engine::Vector3& direction);
};

}  // namespace Extensions
