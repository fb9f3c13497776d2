/*
 * Walks a particle system to a target in rate-sized steps, emitting by explicit calls, then places
 * it exactly on the target.
 */
#include "CommonCode/Portable/Extensions/ParticleSystemExtension.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace Extensions {

namespace {

// The step length for the system's current rate over distance.
float Spacing(const Engine::ParticleSystem& system) {
    const float rate = system.rateOverDistance;
    // Infinity makes MoveDirectionAndEmit leave its loop after one pass.
    if (!(rate > 0.0f)) return std::numeric_limits<float>::infinity();
    return 1.0f / rate;
}

void StepToward(Engine::Transform& transform, const Engine::Vector3& target, float spacing) {
    transform.SetPosition(Engine::Vector3::MoveTowards(transform.Position(), target, spacing));
}

}  // namespace

void ParticleSystemExtension::MoveAndEmit(Engine::ParticleSystem& system, const Engine::Vector3& position) {
    Engine::Transform& transform = system.GetTransform();
    system.Emit(1);
    const float spacing = Spacing(system);
    // Rate 2 gives spacing 0.5, so a distance of 1.2 is 2.4 steps: k runs 0, 1, 2, and the third
    // move is cut short at the target.
    const float steps = Engine::Vector3::Distance(transform.Position(), position) / spacing;
    for (int k = 0; static_cast<float>(k) < steps; ++k) {
        StepToward(transform, position, spacing);
        system.Emit(1);
    }
    // With infinite spacing steps is 0, so this line makes the whole move.
    transform.SetPosition(position);
}

void ParticleSystemExtension::MoveDirectionAndEmit(Engine::ParticleSystem& system, const Engine::Vector3& direction) {
    Engine::Transform& transform = system.GetTransform();
    const Engine::Vector3 target = transform.Position() + direction;
    const float length = direction.Magnitude();
    for (float travelled = 0.0f; travelled < length;) {
        system.Emit(1);
        // Read again on each pass, so a rate changed midway takes effect, unlike in MoveAndEmit.
        const float spacing = Spacing(system);
        StepToward(transform, target, spacing);
        travelled += spacing;
    }
    transform.SetPosition(target);
    system.Emit(1);
}

}  // namespace Extensions
