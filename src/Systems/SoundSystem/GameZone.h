#pragma once
// A box-shaped zone of the world without a sound type: `Bounds` (world space, stored with the scene;
// `Pivot` is the offset it was computed with). Check tests containment; GetRandomPosition draws a
// uniform point inside the box (each axis uniform between centre - extent and centre + extent).
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace Systems::SoundSystem {

class GameZone : public Engine::Component {
public:
    Engine::Vector3 Pivot;
    Engine::Bounds Bounds;

    bool Check(const Engine::Vector3& point) const { return Bounds.Contains(point); }
    Engine::Vector3 GetRandomPosition() const;
};

}  // namespace Systems::SoundSystem
