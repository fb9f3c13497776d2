#pragma once
// Shakes an object's local position for a while: Target (`_target`, else the own object).
//
// - Shake(force, duration): when a shake ran before, Target goes back to that shake's start first;
//   then the strength, the duration and the start (now) are set and Target's local position becomes
//   the rest position. Shake() is Shake(1, ShakeDuration).
// - Every frame while now < `_timer` + ShakeDuration: Target's local position = rest + a random point
//   of the unit sphere held within +-(limits x strength x InvercedProgress) on each axis. Afterwards
//   the last offset stays until the next Shake or Clear.
// - Clear(): Target's local position = the rest position.
// Times are game time (scaled).
#include <limits>

#include "CommonCode/Patterns/Modularity/SerializableMonoModule.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Cameras {

class PositionShake : public Patterns::Modularity::SerializableMonoModule {
public:
    Engine::Ref<Engine::Transform> _target;
    Engine::Vector3 limits{0.2f, 0.2f, 0.2f};
    float ShakeDuration = 1.0f;

    Engine::Transform& Target() const { return _target ? *_target : GetTransform(); }
    void SetTarget(Engine::Transform* target) { _target = target; }

    void Shake();
    void Shake(float forceModifier, float duration);
    void Clear();
    float Progress() const;
    float InvercedProgress() const;
    float Modifier() const { return _modifier; }

    void OnFrame() override;

private:
    Engine::Vector3 _startPosition;
    float _timer = std::numeric_limits<float>::lowest();
    float _modifier = 1.0f;
};

ENGINE_TYPE(PositionShake, "Patterns.Portable.Cameras.PositionShake")
    .Base<Patterns::Modularity::SerializableMonoModule>();

}  // namespace Patterns::Portable::Cameras
